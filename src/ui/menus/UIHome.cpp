/*
 * Sends the player from the home screen into a mode or the character shop. The mode buttons share
 * EnterMode, which clicks, records the mode in GameController and switches the main menu's screen.
 * Online first asks the device for a network. Refreshing brings the menu music and both bars back,
 * since other screens hide the bars.
 */
#include "ui/menus/UIHome.h"

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UINoInternet.h"
#include "ui/modes/UIChangeEnemyOnline.h"
#include "ui/modes/UIOnline.h"

void UIHome::Bind(engine::ui::NodeBinder& b) {
  b.Bind(oneForAllBtn, "oneForAllBtn");
  b.Bind(twoPlayerBtn, "twoPlayerBtn");
  b.Bind(onlineBtn, "onlineBtn");
  b.Bind(rumbleBtn, "rumbleBtn");
  b.Bind(changeCharacterBtn, "changeCharacterBtn");
}

void UIHome::Awake() {
  oneForAllBtn->onClick.AddListener(*this, [this] { OnePlayer(); });
  twoPlayerBtn->onClick.AddListener(*this, [this] { TwoPlayer(); });
  onlineBtn->onClick.AddListener(*this, [this] { Online(); });
  rumbleBtn->onClick.AddListener(*this, [this] { Mode4(); });
  changeCharacterBtn->onClick.AddListener(*this, [this] { ChangeCharacter(); });
}

void UIHome::UpdateInformation() {
  ControlUI::UpdateInformation();
  if (AudioManager::ins->musicType != BgMusicType::MainMenu) AudioManager::ins->PlayMusic(BgMusicType::MainMenu, true);
  UI::ins->mainMenu->general->Show(true);
  UI::ins->mainMenu->generalSetting->Show(true);
}

namespace {
void EnterMode(GameMode mode, MainMenuField field) {
  AudioManager::ins->PlayButtonClick();
  // Recorded before the switch, so the screen being shown can already read the new mode.
  GameController::ins->gameMode = mode;
  UI::ins->mainMenu->ChangeField(field);
}
}  // namespace

void UIHome::OnePlayer() { EnterMode(GameMode::OneForAll, MainMenuField::OneForAll); }
void UIHome::TwoPlayer() { EnterMode(GameMode::TwoPlayer, MainMenuField::TwoPlayer); }
void UIHome::Mode4() { EnterMode(GameMode::Rumble, MainMenuField::Rumble); }

void UIHome::Online() {
  // Checked before EnterMode: without a network the game mode and the current screen stay as they
  // were, and only the overlay opens. The click is played here because EnterMode, which otherwise
  // plays it, is not reached.
  if (!scene().RequireService<engine::Device>().IsNetworkReachable()) {
    AudioManager::ins->PlayButtonClick();
    UI::ins->mainMenu->noInternet->Show(true);
    return;
  }
  EnterMode(GameMode::Online, MainMenuField::Online);
  // Comes after the switch, so the opponent search opens inside an online screen that is already
  // showing.
  UI::ins->mainMenu->online->changeEnemy->Show(true);
}

// Does not use EnterMode: the shop is no mode, so gameMode keeps its last value.
void UIHome::ChangeCharacter() {
  AudioManager::ins->PlayButtonClick();
  UI::ins->mainMenu->ChangeField(MainMenuField::Character);
}
