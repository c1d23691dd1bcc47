/*
 * Wires the leave dialog's two buttons: cancel hides it, while leaving sets the time scale back to
 * 1, opens the main menu and then has the match controller clear its players.
 */
#include "ui/hud/UIOutOnline.h"

#include "match/GameController.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"

void UIOutOnline::Bind(engine::ui::NodeBinder& b) {
  b.Bind(leaveBtn, "leaveBtn");
  b.Bind(cancel, "cancel");
}

void UIOutOnline::Awake() {
  leaveBtn->onClick.AddListener(*this, [this] { Home(); });
  cancel->onClick.AddListener(*this, [this] { Cancel(); });
}

void UIOutOnline::Home() {
  engine::Time::SetTimeScale(1);
  UI::ins->ChangeField(UIField::MainMenu);
  GameController::ins->ClearPlayer();
}

void UIOutOnline::Cancel() { Show(false); }
