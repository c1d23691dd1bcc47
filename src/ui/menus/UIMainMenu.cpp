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
  b.Bind(home, "home");
  b.Bind(changeCharacter, "changeCharacter");
  b.Bind(online, "online");
  b.Bind(oneForAll, "oneForAll");
  b.Bind(rumble, "rumble");
  b.Bind(twoPlayer, "twoPlayer");
  b.Bind(general, "general");
  b.Bind(generalSetting, "generalSetting");
  b.Bind(mission, "mission");
  b.Bind(noInternet, "noInternet");
}

void UIMainMenu::UpdateInformation() {
  ControlUI::UpdateInformation();
  StartRoutine(StartShowBanner());
  ChangeField(MainMenuField::Home);
  mission->Show(false);
  general->Show(true);
  generalSetting->Show(true);
  noInternet->Show(false);
}

void UIMainMenu::ChangeField(MainMenuField field) {
  home->Show(field == MainMenuField::Home);
  changeCharacter->Show(field == MainMenuField::Character);
  online->Show(field == MainMenuField::Online);
  oneForAll->Show(field == MainMenuField::OneForAll);
  rumble->Show(field == MainMenuField::Rumble);
  twoPlayer->Show(field == MainMenuField::TwoPlayer);
}

void UIMainMenu::BackToHome() {
  GameController::ins->StopCountTimeOneForAll();
  engine::Time::SetTimeScale(1);
  AudioManager::ins->PlayButtonClick();
  UI::ins->mainMenu->ChangeField(MainMenuField::Home);
}

engine::Routine UIMainMenu::StartShowBanner() {
  co_await engine::NextFrame();
  scene().RequireService<engine::AdService>().ShowBanner();
}
