/*
 * Refreshing hides both bars of the main menu, and the back button returns home.
 */
#include "ui/menus/UIComingSoon.h"

#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"

void UIComingSoon::Bind(engine::ui::NodeBinder& b) { b.Bind(backBtn, "backBtn"); }

// Goes through the virtual Back, so a subclass that overrides it changes the button without wiring
// it again.
void UIComingSoon::Awake() { backBtn->onClick.AddListener(*this, [this] { Back(); }); }

void UIComingSoon::UpdateInformation() {
  ControlUI::UpdateInformation();
  SetBars();
}

void UIComingSoon::SetBars() {
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
}

void UIComingSoon::Back() { UI::ins->mainMenu->BackToHome(); }
