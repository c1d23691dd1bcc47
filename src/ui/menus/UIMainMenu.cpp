/*
 * Switches the menu between its mode screens and resets it on each refresh. The screens are
 * registered with modeScreens_ under their MainMenuField, and ChangeField picks one by that key.
 * The bars and overlays are bound apart from them, so they are shown and hidden by hand.
 */
#include "ui/menus/UIMainMenu.h"

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIChangeCharacter.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIHome.h"
#include "ui/menus/UIMission.h"
#include "ui/menus/UINoInternet.h"
#include "ui/menus/UITwoPlayer.h"
#include "ui/modes/UIOneForAll.h"
#include "ui/modes/UIOnline.h"
#include "ui/modes/UIRumble.h"

void UIMainMenu::Bind(engine::ui::NodeBinder& b) {
  // A mode screen has to be in this chain with its own field, or ChangeField cannot reach it.
  modeScreens_.Bind(b, home, "home", MainMenuField::Home)
      .Bind(b, changeCharacter, "changeCharacter", MainMenuField::Character)
      .Bind(b, online, "online", MainMenuField::Online)
      .Bind(b, oneForAll, "oneForAll", MainMenuField::OneForAll)
      .Bind(b, rumble, "rumble", MainMenuField::Rumble)
      .Bind(b, twoPlayer, "twoPlayer", MainMenuField::TwoPlayer);
  b.Bind(general, "general");
  b.Bind(generalSetting, "generalSetting");
  b.Bind(mission, "mission");
  b.Bind(noInternet, "noInternet");
}

void UIMainMenu::UpdateInformation() {
  ControlUI::UpdateInformation();
  StartRoutine(StartShowBanner());
  ChangeField(MainMenuField::Home);
  // The overlays are not part of the switch, so one left open would otherwise still cover the home
  // screen.
  mission->Show(false);
  general->Show(true);
  generalSetting->Show(true);
  noInternet->Show(false);
}

void UIMainMenu::ChangeField(MainMenuField field) { modeScreens_.Show(field); }

void UIMainMenu::BackToHome() {
  GameController::ins->StopCountTimeOneForAll();
  // Time scale is global: a match left while paused or slowed would otherwise carry its speed into
  // the menu.
  engine::Time::SetTimeScale(1);
  AudioManager::ins->PlayButtonClick();
  UI::ins->mainMenu->ChangeField(MainMenuField::Home);
}

engine::Routine UIMainMenu::StartShowBanner() {
  co_await engine::NextFrame();
  scene().RequireService<engine::AdService>().ShowBanner();
}
