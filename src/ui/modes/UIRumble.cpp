/*
 * Opens the mode on the ladder with its music, asked for only when another type is current, and
 * closes the chest, briefing and result screens that may lie over it.
 */
#include "ui/modes/UIRumble.h"

#include "audio/AudioManager.h"
#include "platform/ui/NodeBinder.h"
#include "ui/modes/UIClaimRumble.h"
#include "ui/modes/UILoseRumble.h"
#include "ui/modes/UIMainRumble.h"
#include "ui/modes/UIPopupRumble.h"

void UIRumble::Bind(engine::ui::NodeBinder& b) {
  b.Bind(main, "main");
  b.Bind(claim, "claim");
  b.Bind(popup, "popup");
  b.Bind(lose, "lose");
}

void UIRumble::UpdateInformation() {
  ControlUI::UpdateInformation();
  if (AudioManager::ins->musicType != BgMusicType::Rumble) AudioManager::ins->PlayMusic(BgMusicType::Rumble, true);
  main->Show(true);
  claim->Show(false);
  popup->Show(false);
  lose->Show(false);
}
