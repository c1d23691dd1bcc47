/*
 * Fills the mission rows on each refresh, with the main menu's general panels put away, and leaves
 * through Back.
 */
#include "ui/modes/ModeLoseScreen.h"

#include "audio/AudioManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"

void ModeLoseScreen::Bind(engine::ui::NodeBinder& b) {
  b.Bind(backBtn, "backBtn");
  missions.Bind(b, "content", "questObj");
}

void ModeLoseScreen::Awake() { backBtn->onClick.AddListener(*this, [this] { Back(); }); }

void ModeLoseScreen::UpdateInformation() {
  ControlUI::UpdateInformation();
  UI::ins->mainMenu->generalSetting->Show(false);
  UI::ins->mainMenu->general->Show(false);
  missions.Show();
}

void ModeLoseScreen::Back() {
  // music_ is fixed by the subclass's constructor, so this one Back returns each mode to its own
  // track.
  AudioManager::ins->PlayMusic(music_, true);
  Show(false);
}
