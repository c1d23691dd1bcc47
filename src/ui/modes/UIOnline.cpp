/*
 * Prepares the online mode by asking for its music, unless that is already the current type, and
 * by hiding its three screens, so that the caller picks one afterwards.
 */
#include "ui/modes/UIOnline.h"

#include "audio/AudioManager.h"
#include "platform/ui/NodeBinder.h"
#include "ui/modes/UIChangeEnemyOnline.h"
#include "ui/modes/UILoseOnline.h"
#include "ui/modes/UIWinOnline.h"

void UIOnline::Bind(engine::ui::NodeBinder& b) {
  b.Bind(changeEnemy, "changeEnemy");
  b.Bind(win, "win");
  b.Bind(lose, "lose");
}

void UIOnline::UpdateInformation() {
  ControlUI::UpdateInformation();
  if (AudioManager::ins->musicType != BgMusicType::Online) AudioManager::ins->PlayMusic(BgMusicType::Online, true);
  changeEnemy->Show(false);
  win->Show(false);
  lose->Show(false);
}
