/*
 * Runs the chest of a won floor from closed to claimed. ShowChestOf stores the floor and shows the
 * screen; the refresh writes the title and amounts and closes the chest; Open plays the opening,
 * and Claim pays. Both the amounts shown and those paid are looked up from floor_, so it must stay
 * the same from showing to claiming.
 */
#include "ui/modes/UIClaimOneForAll.h"

#include <string>

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/UIMainOneForAll.h"
#include "ui/modes/UIOneForAll.h"

namespace {
constexpr int kChestDesign = 1;

// The result is a reference, so the empty list is static; a local one would be gone on return. A
// floor without a row therefore shows no new amounts and pays nothing.
const std::vector<OneForAllReward>& RewardsOf(int floor) {
  static const std::vector<OneForAllReward> none;
  const OnForAllRewardInfo* row = GameManager::ins->oneForAllRewardData.Floor(floor);
  return row ? row->rewards : none;
}
}  // namespace

void UIClaimOneForAll::Bind(engine::ui::NodeBinder& b) {
  reward.Bind(b);
  b.Bind(coinImg, "chest/coin");
  b.Bind(coinImg2, "chest/coin2");
  b.Bind(diamondImg, "chest/gem");
  b.Bind(coinTxt, "chest/coin/coinTxt");
  b.Bind(coinTxt2, "chest/coin2/coinTxt2");
  b.Bind(diamondTxt, "chest/gem/diamondTxt");
  b.Bind(titleTxt, "titleTxt");
}

void UIClaimOneForAll::Awake() {
  reward.claimBtn->onClick.AddListener(*this, [this] { Claim(); });
  reward.openBtn->onClick.AddListener(*this, [this] { Open(); });
}

void UIClaimOneForAll::ShowChestOf(int floor) {
  // Stored before Show, whose refresh reads it.
  floor_ = floor;
  Show(true);
}

void UIClaimOneForAll::UpdateInformation() {
  ControlUI::UpdateInformation();
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
  // Floors count from 0 inside and from 1 on screen: floor_ 0 reads "Floor 1 cleared!".
  titleTxt->SetText("Floor " + std::to_string(floor_ + 1) + " cleared!");
  for (const OneForAllReward& reward : RewardsOf(floor_)) {
    const std::string amount = std::to_string(reward.value);
    if (reward.reward == RewardType::Diamond) {
      diamondTxt->SetText(amount);
    } else {
      // Both coin labels get the amount, since which coin picture appears is decided only when the
      // opening ends.
      coinTxt->SetText(amount);
      coinTxt2->SetText(amount);
    }
  }
  // The chest's animation reveals these pictures but does not hide them, so a later showing would
  // otherwise begin with the last reward in view.
  coinImg2->SetActive(false);
  coinImg->SetActive(false);
  diamondImg->SetActive(false);
  reward.ShowClosed(kChestDesign);
}

// The opening's end reveals the reward: the second coin alone after the first floor.
void UIClaimOneForAll::Open() { reward.Open(kChestDesign); }

void UIClaimOneForAll::Claim() {
  // This must stay above the loop, where reward names a single entry and hides the chest member.
  reward.Claimed();
  AudioManager::ins->PlayMusic(BgMusicType::OneForAll, true);
  for (const OneForAllReward& reward : RewardsOf(floor_)) {
    if (reward.reward == RewardType::Diamond)
      GameController::ins->UpdateDiamond(reward.value);
    else
      GameController::ins->UpdateCoin(reward.value);
  }
  Show(false);
  UI::ins->mainMenu->oneForAll->main->object().SetActive(true);
}
