/*
 * Shows the missions over the ladder after a lost map. Going back only asks for the ladder's music
 * and hides this screen, which uncovers the ladder lying beneath.
 */
#include "ui/modes/UILoseRumble.h"

#include "audio/AudioManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"

void UILoseRumble::Bind(engine::ui::NodeBinder& b) {
  b.Bind(backBtn, "backBtn");
  missions.Bind(b, "content", "questObj");
}

void UILoseRumble::Awake() { backBtn->onClick.AddListener(*this, [this] { Back(); }); }

void UILoseRumble::UpdateInformation() {
  ControlUI::UpdateInformation();
  UI::ins->mainMenu->generalSetting->Show(false);
  UI::ins->mainMenu->general->Show(false);
  missions.Show();
}

// The container's refresh is not called here, so the music is asked for directly.
void UILoseRumble::Back() {
  AudioManager::ins->PlayMusic(BgMusicType::Rumble, true);
  Show(false);
}
