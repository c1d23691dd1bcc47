/*
 * Forwards the calls of a one-for-all floor to the screens that draw them and keeps no match state
 * of its own.
 */
#include "ui/modes/OneForAllMatchScreens.h"

#include "ui/hud/UIIngame.h"
#include "ui/hud/UIOneForAllIngame.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/UIClaimOneForAll.h"
#include "ui/modes/UILoseOneForAll.h"
#include "ui/modes/UIOneForAll.h"

// The handles are read out of the root once, so its in-match frame and main menu must be set
// before this runs.
OneForAllMatchScreens::OneForAllMatchScreens(UI& ui)
    : ui_(ui), ingame_(ui.ingame), hud_(ui.ingame->oneForAll), menu_(ui.mainMenu), container_(ui.mainMenu->oneForAll) {}

void OneForAllMatchScreens::ShowHud() {
  ui_->ChangeField(UIField::Ingame);
  ingame_->ChangeField(IngameField::OneForAll);
}

void OneForAllMatchScreens::IncreaseTeams(int index) { hud_->IncreaseTeams(index); }
void OneForAllMatchScreens::DecreaseTeams(int index) { hud_->DecreaseTeams(index); }
void OneForAllMatchScreens::DisablePause() { hud_->DisablePause(); }
void OneForAllMatchScreens::UpdateTextCount(std::chrono::seconds remaining) { hud_->UpdateTextCount(remaining); }

void OneForAllMatchScreens::ShowModeMenu() {
  ui_->ChangeField(UIField::MainMenu);
  menu_->ChangeField(MainMenuField::OneForAll);
}

// The floor counts from 0. ShowChestOf stores it before showing, since the refresh reads it for
// the title and the rewards.
void OneForAllMatchScreens::ShowClaim(int floor) { container_->claim->ShowChestOf(floor); }
void OneForAllMatchScreens::ShowLose() { container_->lose->Show(true); }
