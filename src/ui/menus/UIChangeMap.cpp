/*
 * Runs the setup before a two-player match. Each refresh fills the carousel with one entry per map
 * in the game data and shows the two fighters whose ids GameController holds. A pick in the
 * carousel goes through HandleSelectedIndexChanged, which stores it in the profile and redraws
 * picture and name. Play only moves the two-player container on to its loading screen.
 */
#include "ui/menus/UIChangeMap.h"

#include <vector>

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "profile/GameManager.h"
#include "ui/menus/ChangeMapScrollView.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIChange.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UITwoPlayer.h"
#include "ui/modes/ShowCharacter.h"

void UIChangeMap::Bind(engine::ui::NodeBinder& b) {
  b.Bind(change, "change");
  b.Bind(mapImage, "mapImage");
  b.Bind(mapName, "mapName");
  b.Bind(backBtn, "backBtn");
  b.Bind(scrollView, "scrollView");
  b.Bind(playBtn, "playBtn");
  b.Bind(changeLeft, "changeLeft");
  b.Bind(changeRight, "changeRight");
  b.Bind(leftImg, "leftImg");
  b.Bind(rightImg, "rightImg");
  b.Bind(leftNameTxt, "leftNameTxt");
  b.Bind(rightNameTxt, "rightNameTxt");
}

void UIChangeMap::Awake() {
  // Listening starts before OnStart, so a selection reported during the start is not missed.
  scrollView->OnSelectedIndexChanged([this](int index) { HandleSelectedIndexChanged(index); });
  scrollView->OnStart();
  backBtn->onClick.AddListener(*this, [] { UI::ins->mainMenu->BackToHome(); });
  playBtn->onClick.AddListener(*this, [this] { Start2P(); });
  changeLeft->onClick.AddListener(*this, [this] { ChangeLeftCharacter(); });
  changeRight->onClick.AddListener(*this, [this] { ChangeRightCharacter(); });
}

void UIChangeMap::UpdateInformation() {
  ControlUI::UpdateInformation();
  change->Show(false);
  // Music that is already the menu's is left playing instead of being started again.
  if (AudioManager::ins->musicType != BgMusicType::MainMenu) AudioManager::ins->PlayMusic(BgMusicType::MainMenu, true);
  UI::ins->mainMenu->generalSetting->Show(false);
  UpdateMapInfo();
  std::vector<ChangeMapData> data;
  const int maps = static_cast<int>(GameManager::ins->mapData.mapData.size());
  // A map's id is its position in mapData, so the carousel index, mapSelected and the stored
  // choice are the same number.
  for (int id = 0; id < maps; ++id) data.push_back({id});
  scrollView->UpdateData(std::move(data));
  scrollView->UpdateSelection(GameManager::ins->UsedMap());
  ShowCharacter(*leftImg, *leftNameTxt, GameController::ins->leftPlayerId);
  ShowCharacter(*rightImg, *rightNameTxt, GameController::ins->rightPlayerId);
}

void UIChangeMap::UpdateMapInfo() {
  scrollView->UpdateSelection(mapSelected);
  const auto& maps = GameManager::ins->mapData.mapData;
  // With 5 maps, 0 to 4 pass; -1 or 5 leaves the last picture and name standing.
  if (mapSelected < 0 || mapSelected >= static_cast<int>(maps.size())) return;
  mapImage->SetSprite(engine::ui::widgets::Art(scene(), maps[mapSelected].changeMapImage));
  mapName->SetText(maps[mapSelected].mapName);
}

void UIChangeMap::HandleSelectedIndexChanged(int index) {
  // Set first, because UpdateMapInfo reads mapSelected and not the index.
  mapSelected = index;
  GameManager::ins->SetUsedMap(index);
  UpdateMapInfo();
}

void UIChangeMap::Start2P() { UI::ins->mainMenu->twoPlayer->ChangeField(TwoPlayerField::Loading); }

// The second argument tells the picker the side: true for left, false for right.
void UIChangeMap::ChangeLeftCharacter() { change->Show(true, true); }
void UIChangeMap::ChangeRightCharacter() { change->Show(true, false); }
