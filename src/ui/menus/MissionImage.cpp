/*
 * Shows one mission of the profile against its catalog row and pays its two rewards. OnSpawn does
 * the drawing; Claim and ClaimVideo look the mission up afresh at the press, mark their own reward
 * as taken, pay it and end in StoreClaim. That saves the missions and then redraws either this row
 * or the whole overlay.
 */
#include "ui/menus/MissionImage.h"

#include <string>

#include "match/GameController.h"
#include "platform/ads/AdService.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/GameManager.h"
#include "ui/menus/MissionLookup.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UIMission.h"

void MissionImage::Bind(engine::ui::NodeBinder& b) {
  b.Bind(questNameTxt, "questNameTxt");
  b.Bind(desTxt, "desTxt");
  b.Bind(progressTxt, "progressTxt");
  b.Bind(coinTxt, "coinTxt");
  b.Bind(diamondTxt, "diamondTxt");
  b.Bind(progressSldr, "progressSldr");
  b.Bind(khungImg, "khungImg");
  b.Bind(coinImg, "coinImg");
  b.Bind(diamondImg, "diamondImg");
  b.Bind(tick, "tick");
  b.Bind(tick2, "tick2");
  b.Bind(watchBtn, "watchBtn");
  b.Bind(normalClaimBtn, "normalClaimBtn");
  b.Bind(coinCanClaim, "coinCanClaim");
  b.Bind(coinCantClaim, "coinCantClaim");
  b.Bind(diamondCanClaim, "diamondCanClaim");
  b.Bind(diamondCantClaim, "diamondCantClaim");
  b.Bind(khungCanClaim, "khungCanClaim");
  b.Bind(khungCantClaim, "khungCantClaim");
  b.Bind(watchCanClaim, "watchCanClaim");
  b.Bind(watchCantClaim, "watchCantClaim");
}

void MissionImage::Awake() {
  PoolItem::Awake();
  normalClaimBtn->onClick.AddListener(*this, [this] { Claim(); });
  watchBtn->onClick.AddListener(*this, [this] { ClaimVideo(); });
}

void MissionImage::OnSpawn() {
  PoolItem::OnSpawn();
  const Mission* mission = CurrentMission(id);
  const MissionInfo* row = MissionCatalogRow(id);
  if (!mission || !row) return;
  questNameTxt->SetText(row->missionName);
  desTxt->SetText(row->description);
  progressTxt->SetText(std::to_string(mission->curValue) + "/" + std::to_string(row->value));
  coinTxt->SetText(std::to_string(row->coinReward));
  diamondTxt->SetText(std::to_string(row->gemReward));
  // The range is set before the value, so progress is placed against this mission's target and not
  // that of the mission a reused row showed before. Progress 3 of 5 gives the text "3/5" and a bar
  // at 3 between 0 and 5.
  progressSldr->SetRange(0, static_cast<float>(row->value));
  progressSldr->SetValue(static_cast<float>(mission->curValue));
  const bool complete = IsComplete(*mission, *row);
  khungImg->SetSprite(complete ? khungCanClaim : khungCantClaim);
  coinImg->SetSprite(complete ? coinCanClaim : coinCantClaim);
  diamondImg->SetSprite(complete ? diamondCanClaim : diamondCantClaim);
  watchBtn->SetFace(complete ? watchCanClaim : watchCantClaim);
  tick->object().SetActive(mission->claimed);
  tick2->object().SetActive(mission->claimed2);
  // Once the diamonds are taken their picture stays whatever the ad service answers; until then it
  // shows only while a rewarded video is available.
  diamondImg->object().SetActive(mission->claimed2 || scene().RequireService<engine::AdService>().IsRewardedVideoAvailable());
}

void MissionImage::Claim() {
  Mission* mission = CurrentMission(id);
  const MissionInfo* row = MissionCatalogRow(id);
  if (!mission || !row || !IsComplete(*mission, *row) || mission->claimed) return;
  // Marked before the coins are paid, so a second call during the payout would stop at the check
  // above. The diamonds have a flag of their own, and either reward can be taken first.
  mission->claimed = true;
  GameController::ins->UpdateCoin(row->coinReward);
  StoreClaim();
}

void MissionImage::ClaimVideo() {
  Mission* mission = CurrentMission(id);
  const MissionInfo* row = MissionCatalogRow(id);
  if (!mission || !row || !IsComplete(*mission, *row) || mission->claimed2) return;
  mission->claimed2 = true;
  GameController::ins->UpdateDiamond(row->gemReward);
  StoreClaim();
}

void MissionImage::StoreClaim() {
  GameManager& profile = *GameManager::ins;
  // Asked before SetMissions, since afterwards the profile may already hold the new set and the
  // answer would be about that one.
  const bool setDone = profile.CheckMission();  // storing it draws the next set
  profile.SetMissions();
  // After a new set this row's id may no longer be among the current missions, and OnSpawn would
  // then return without redrawing anything.
  if (setDone)
    UI::ins->mainMenu->mission->UpdateInformation();
  else
    OnSpawn();
}
