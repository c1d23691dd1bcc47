/*
 * Briefs one step of the ladder, chosen by mapID, and starts the rumble match. The index must be
 * set before the screen is refreshed, since the refresh looks up the team count, map and rewards
 * by it.
 */
#include "ui/modes/UIPopupRumble.h"

#include <string>

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/RewardAmounts.h"

void UIPopupRumble::Bind(engine::ui::NodeBinder& b) {
  b.Bind(backBtn, "backBtn");
  b.Bind(fightBtn, "fightBtn");
  b.Bind(mapImg, "mapImg");
  b.Bind(rewardImg, "rewardImg");
  b.Bind(questTxt, "questTxt");
  b.Bind(rewardSpr1, "rewardSpr1");
  b.Bind(rewardSpr2, "rewardSpr2");
  b.Bind(rewardSpr3, "rewardSpr3");
  b.Bind(rewardSpr4, "rewardSpr4");
  b.Bind(rewardSpr5, "rewardSpr5");
  b.Bind(rewardSpr6, "rewardSpr6");
  b.Bind(rewardSpr7, "rewardSpr7");
  b.Bind(mapNameTxt, "mapNameTxt");
  b.Bind(coinTxt, "coinTxt");
  b.Bind(diamondTxt, "diamondTxt");
  b.Bind(coinImg, "coinImg");
  b.Bind(diamondImg, "diamondImg");
}

void UIPopupRumble::Awake() {
  fightBtn->onClick.AddListener(*this, [this] { Fight(); });
  backBtn->onClick.AddListener(*this, [this] { Close(); });
}

// Setting the index first lets the refresh that comes with showing find the right step.
void UIPopupRumble::Show(bool value, int32_t briefed) {
  mapID = briefed;
  Show(value);
}

void UIPopupRumble::UpdateInformation() {
  ControlUI::UpdateInformation();
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
  const GameManager& profile = *GameManager::ins;
  // The step count comes from the team table, but the same index also reads the reward table, so
  // the two need a row for each step in the same order.
  const int steps = static_cast<int>(profile.rumbleData.rumbleData.size());
  if (mapID < 0 || mapID >= steps) return;  // no step of the ladder: nothing to brief
  const RumbleRewardInfo& step = profile.rumbleRewardData.rumbleRewardData[mapID];
  // The reward row names its map by mapId, which is a row of the map table and need not equal the
  // ladder index.
  const MapInformation& map = profile.mapData.mapData.at(step.mapId);
  mapImg->SetSprite(engine::ui::widgets::Art(scene(), map.changeMapImage));
  questTxt->SetText("Total team: " + std::to_string(profile.rumbleData.rumbleData[mapID].characterNumber));
  mapNameTxt->SetText(map.mapName);
  // Index 0 takes rewardSpr1 and index 6 takes rewardSpr7. A step beyond the seventh would keep
  // the chest picture already shown.
  const engine::SpriteRef* chests[] = {&rewardSpr1, &rewardSpr2, &rewardSpr3, &rewardSpr4,
                                       &rewardSpr5, &rewardSpr6, &rewardSpr7};
  if (mapID < static_cast<int>(std::size(chests))) rewardImg->SetSprite(*chests[mapID]);
  const RewardAmounts amounts = RewardAmounts::Of(step.rewards);
  ShowAmount(*coinTxt, *coinImg, amounts.coins);
  ShowAmount(*diamondTxt, *diamondImg, amounts.diamonds);
}

void UIPopupRumble::Close() { Show(false); }

// StartRumble receives no index, so changing mapID here does not tell the match which map to play.
void UIPopupRumble::Fight() {
  AudioManager::ins->PlayButtonClick();
  GameController::ins->StartRumble();
}
