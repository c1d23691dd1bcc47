/*
 * Shows the missions after a lost online match and offers the way home or another match. Both
 * buttons go through the main menu, and neither hides this screen itself.
 */
#include "ui/modes/UILoseOnline.h"

#include "audio/AudioManager.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIHome.h"
#include "ui/menus/UIMainMenu.h"

void UILoseOnline::Bind(engine::ui::NodeBinder& b) {
  b.Bind(backBtn, "backBtn");
  b.Bind(rematchBtn, "rematchBtn");
  missions.Bind(b, "content", "mission");
}

void UILoseOnline::Awake() {
  backBtn->onClick.AddListener(*this, [] { UI::ins->mainMenu->BackToHome(); });
  rematchBtn->onClick.AddListener(*this, [this] { Rematch(); });
}

void UILoseOnline::UpdateInformation() {
  ControlUI::UpdateInformation();
  // The time scale is shared by the whole game, so a match that ended slowed or stopped would
  // carry its pace into the menus.
  engine::Time::SetTimeScale(1);
  UI::ins->mainMenu->generalSetting->Show(false);
  UI::ins->mainMenu->general->Show(true);
  missions.Show();
}

void UILoseOnline::Rematch() {
  AudioManager::ins->PlayButtonClick();
  UI::ins->mainMenu->home->Online();
}
