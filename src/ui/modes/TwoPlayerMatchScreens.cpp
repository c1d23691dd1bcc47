/*
 * Forwards the calls of a two-player match to the in-match frame, its two-player display and,
 * afterwards, the end screen in the menu's container. It holds handles only; scores and pauses are
 * kept elsewhere.
 */
#include "ui/modes/TwoPlayerMatchScreens.h"

#include "ui/hud/UIIngame.h"
#include "ui/hud/UIPointMoment.h"
#include "ui/hud/UIReady.h"
#include "ui/hud/UITwoPlayerIngame.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UITwoPlayer.h"
#include "ui/modes/UITwoPlayerEndGame.h"

TwoPlayerMatchScreens::TwoPlayerMatchScreens(UI& ui)
    : ui_(ui), ingame_(ui.ingame), hud_(ui.ingame->twoPlayer), menu_(ui.mainMenu), container_(ui.mainMenu->twoPlayer) {}

void TwoPlayerMatchScreens::ShowHud() {
  ui_->ChangeField(UIField::Ingame);
  ingame_->ChangeField(IngameField::TwoPlayer);
}

// The ready prompt and the point moment hang off the in-match frame, not the two-player display,
// so both go through ingame_.
void TwoPlayerMatchScreens::ShowReady() { ingame_->ready->Show(true); }
void TwoPlayerMatchScreens::IncreaseLeftScore() { hud_->IncreaseLeftScore(); }
void TwoPlayerMatchScreens::IncreaseRightScore() { hud_->IncreaseRightScore(); }
void TwoPlayerMatchScreens::ShowPointMoment(const PointMoment& moment) { ingame_->pointMoment->Play(moment); }
void TwoPlayerMatchScreens::DisablePause() { hud_->DisablePause(); }
void TwoPlayerMatchScreens::EnablePause() { hud_->EnablePause(); }

// The container is shown once more after the switch, which refreshes it again.
void TwoPlayerMatchScreens::ShowModeMenu() {
  ui_->ChangeField(UIField::MainMenu);
  menu_->ChangeField(MainMenuField::TwoPlayer);
  container_->Show(true);
}

// The end screen lies inside the container that ShowModeMenu brings up; this call changes no field
// of the root or the menu.
void TwoPlayerMatchScreens::ShowEndGame(bool leftWon) { container_->endgame->Show(true, leftWon); }
