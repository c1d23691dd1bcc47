/*
 * Shows the missions over the tower after a lost floor. Going back only asks for the tower's music
 * and hides this screen, which uncovers the tower lying beneath.
 */
#include "ui/modes/UILoseOneForAll.h"

#include "audio/AudioManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"

void UILoseOneForAll::Bind(engine::ui::NodeBinder& b) {
  b.Bind(backBtn, "backBtn");
  missions.Bind(b, "content", "questObj");
}

void UILoseOneForAll::Awake() { backBtn->onClick.AddListener(*this, [this] { Back(); }); }

void UILoseOneForAll::UpdateInformation() {
  ControlUI::UpdateInformation();
  UI::ins->mainMenu->generalSetting->Show(false);
  UI::ins->mainMenu->general->Show(false);
  missions.Show();
}

// Back does not call the container's refresh, so it asks for the mode's music itself.
void UILoseOneForAll::Back() {
  AudioManager::ins->PlayMusic(BgMusicType::OneForAll, true);
  Show(false);
}
