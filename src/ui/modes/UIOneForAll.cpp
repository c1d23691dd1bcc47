/*
 * Opens the mode on the tower with its music, and closes the briefing, chest and result screens
 * that may lie over it.
 */
#include "ui/modes/UIOneForAll.h"

#include "audio/AudioManager.h"
#include "platform/ui/NodeBinder.h"
#include "profile/GameManager.h"
#include "ui/modes/UIClaimOneForAll.h"
#include "ui/modes/UILoseOneForAll.h"
#include "ui/modes/UIMainOneForAll.h"
#include "ui/modes/UIPopupOneForAll.h"

void UIOneForAll::Bind(engine::ui::NodeBinder& b) {
  b.Bind(main, "main");
  b.Bind(popup, "popup");
  b.Bind(lose, "lose");
  b.Bind(claim, "claim");
}

void UIOneForAll::UpdateInformation() {
  ControlUI::UpdateInformation();
  if (AudioManager::ins->musicType != BgMusicType::OneForAll) AudioManager::ins->PlayMusic(BgMusicType::OneForAll, true);
  GameManager& profile = *GameManager::ins;
  // The counter is turned back before the tower is shown, because the tower draws its floors from
  // it. With four floors, 4 becomes 0.
  if (profile.OneForAllFloor() == profile.oneForAllRewardData.floorCount()) profile.SetOneForAllFloor(0);
  main->Show(true);
  popup->Show(false);
  claim->Show(false);
  lose->Show(false);
}
