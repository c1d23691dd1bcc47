/*
 * Briefs the current floor and draws the arena for it. The draw is stored in the match controller,
 * so it outlives this screen and is in place when the fight button starts the match. A refresh is
 * therefore more than a redraw: it replaces the arena.
 */
#include "ui/modes/UIPopupOneForAll.h"

#include <string>

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"

void UIPopupOneForAll::Bind(engine::ui::NodeBinder& b) {
  b.Bind(backBtn, "backBtn");
  b.Bind(fightBtn, "fightBtn");
  b.Bind(mapImg, "mapImg");
  b.Bind(missionTxt, "missionTxt");
  b.Bind(mapNameTxt, "mapNameTxt");
  b.Bind(floorTxt, "floorTxt");
}

void UIPopupOneForAll::Awake() {
  fightBtn->onClick.AddListener(*this, [this] { Fight(); });
  backBtn->onClick.AddListener(*this, [this] { Close(); });
}

void UIPopupOneForAll::UpdateInformation() {
  ControlUI::UpdateInformation();
  const GameManager& profile = *GameManager::ins;
  const int floor = profile.OneForAllFloor();
  // A floor without a row leaves the rule text as it was.
  if (const OnForAllRewardInfo* row = profile.oneForAllRewardData.Floor(floor))
    missionTxt->SetText("Rule: Defeat " + std::to_string(row->team) + " enemies");
  // Floors count from 0 in the profile and from 1 on screen, so floor 0 reads "Floor 1".
  floorTxt->SetText("Floor " + std::to_string(floor + 1));

  const MapData& maps = profile.mapData;
  GameController& match = *GameController::ins;
  match.oneForAllMap = scene().RequireService<engine::Random>().RangeInt(0, maps.arenaCount());
  // The picture and name are looked up through the stored index, which keeps them in step with the
  // arena handed to the match.
  const MapInformation& arena = maps.mapData[match.oneForAllMap];
  mapImg->SetSprite(engine::ui::widgets::Art(scene(), arena.changeMapImage));
  mapNameTxt->SetText(arena.mapName);

  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
}

void UIPopupOneForAll::Close() {
  AudioManager::ins->PlayButtonClick();
  Show(false);
}

void UIPopupOneForAll::Fight() {
  AudioManager::ins->PlayButtonClick();
  GameManager& profile = *GameManager::ins;
  // Each press on floor 0 advances the mission, including a new try after a loss.
  if (profile.OneForAllFloor() == 0) profile.AdvanceMission(MissionId::StartOneForAllTower);
  GameController::ins->StartOneForAll();
}
