/*
 * Forwards the calls of a rumble to the in-match display and, after the match, to the claim or
 * lose screen in the rumble container.
 */
#include "ui/modes/RumbleMatchScreens.h"

#include "ui/hud/UIIngame.h"
#include "ui/hud/UIRumbleIngame.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/UIClaimRumble.h"
#include "ui/modes/UILoseRumble.h"
#include "ui/modes/UIRumble.h"

RumbleMatchScreens::RumbleMatchScreens(UI& ui)
    : ui_(ui), ingame_(ui.ingame), hud_(ui.ingame->rumble), menu_(ui.mainMenu), container_(ui.mainMenu->rumble) {}

void RumbleMatchScreens::ShowHud() {
  ui_->ChangeField(UIField::Ingame);
  ingame_->ChangeField(IngameField::Rumble);
}

void RumbleMatchScreens::DecreaseTeam() { hud_->DecreaseTeam(); }
void RumbleMatchScreens::ShowConfetti() { hud_->ShowConfetti(); }
void RumbleMatchScreens::Win() { hud_->Win(); }

void RumbleMatchScreens::ShowModeMenu() {
  ui_->ChangeField(UIField::MainMenu);
  menu_->ChangeField(MainMenuField::Rumble);
}

// mapsWon counts from 1. The claim screen stores it before showing and uses it as both reward step
// and chest design.
void RumbleMatchScreens::ShowClaim(int mapsWon) { container_->claim->Show(true, mapsWon); }
void RumbleMatchScreens::ShowLose() { container_->lose->Show(true); }
