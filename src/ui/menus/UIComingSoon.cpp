#include "ui/menus/UIComingSoon.h"

#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"

void UIComingSoon::Bind(engine::ui::NodeBinder& b) { b.Bind(backBtn, "backBtn"); }

void UIComingSoon::Awake() { backBtn->onClick.AddListener(*this, [this] { Back(); }); }

void UIComingSoon::Back() { UI::ins->mainMenu->BackToHome(); }
