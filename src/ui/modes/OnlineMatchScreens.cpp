/*
 * Forwards the calls of an online match to the in-match frame, its online display and the result
 * screens, and keeps no score or state itself.
 */
#include "ui/modes/OnlineMatchScreens.h"

#include "ui/hud/UIIngame.h"
#include "ui/hud/UIOnlineIngame.h"
#include "ui/hud/UIOutOnline.h"
#include "ui/hud/UIReady.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/UILoseOnline.h"
#include "ui/modes/UIOnline.h"
#include "ui/modes/UIWinOnline.h"

// Both ui.ingame and ui.mainMenu are dereferenced here, so the root must already hold them.
OnlineMatchScreens::OnlineMatchScreens(UI& ui)
    : ui_(ui), ingame_(ui.ingame), hud_(ui.ingame->online), menu_(ui.mainMenu), screens_(ui.mainMenu->online) {}

void OnlineMatchScreens::ShowHud() {
  ui_->ChangeField(UIField::Ingame);
  ingame_->ChangeField(IngameField::Online);
}

void OnlineMatchScreens::ShowReady() { ingame_->ready->Show(true); }
void OnlineMatchScreens::IncreaseLeftScore() { hud_->IncreaseLeftScore(); }
void OnlineMatchScreens::IncreaseRightScore() { hud_->IncreaseRightScore(); }
void OnlineMatchScreens::HideLeaveDialog() { hud_->outOnline->Show(false); }
void OnlineMatchScreens::DisableHome() { hud_->DisableHome(); }
void OnlineMatchScreens::EnableHome() { hud_->EnableHome(); }

// The root's field picks the main menu, then the menu's field picks the online screens. ShowWin
// and ShowLose change neither field.
void OnlineMatchScreens::ShowModeMenu() {
  ui_->ChangeField(UIField::MainMenu);
  menu_->ChangeField(MainMenuField::Online);
}

void OnlineMatchScreens::ShowWin() { screens_->win->Show(true); }
void OnlineMatchScreens::ShowLose() { screens_->lose->Show(true); }
