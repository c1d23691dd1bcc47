/*
 * Runs the chest for the number of rumble maps won, from closed to claimed. Show stores the
 * number, the refresh prepares the chest and its amounts or closes the screen, Open plays the
 * opening, and Claim pays and may start the ladder over. WonStep turns the number into a reward
 * row for both the refresh and the claim, so mapsWon must not change between them.
 */
#include "ui/modes/UIClaimRumble.h"

#include <cstdio>
#include <string>

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/RewardAmounts.h"

void UIClaimRumble::Bind(engine::ui::NodeBinder& b) {
  reward.Bind(b);
  b.Bind(coinImg, "chest/coin");
  b.Bind(coinTxt, "chest/coin/coinTxt");
  b.Bind(diamondImg, "chest/gem");
  b.Bind(diamondTxt, "chest/gem/diamondTxt");
}

void UIClaimRumble::Awake() {
  reward.claimBtn->onClick.AddListener(*this, [this] { Claim(); });
  reward.openBtn->onClick.AddListener(*this, [this] { Open(); });
}

void UIClaimRumble::Show(bool value, int won) {
  // Set before the one-argument Show, because the refresh it leads to reads mapsWon.
  mapsWon = won;
  Show(value);
}

const RumbleRewardInfo* UIClaimRumble::WonStep() const {
  const auto& steps = GameManager::ins->rumbleRewardData.rumbleRewardData;
  // Wins count from 1 and rows from 0: with 7 rows, 1 gives row 0 and 7 gives row 6, while 0 and 8
  // give null.
  return mapsWon >= 1 && mapsWon <= static_cast<int>(steps.size()) ? &steps[mapsWon - 1] : nullptr;
}

void UIClaimRumble::UpdateInformation() {
  ControlUI::UpdateInformation();
  const RumbleRewardInfo* won = WonStep();
  // Leaving here keeps the menu panels, the chest and the labels untouched when there is no row to
  // show.
  if (!won) {
    std::fprintf(stderr, "kickpals: no chest for %d maps won; the claim screen closes\n", mapsWon);
    Show(false);
    return;
  }
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
  // The number of maps won is also the chest's design; a number outside 1 to 7 would leave its
  // pose unchanged.
  reward.ShowClosed(mapsWon);
  // A kind the row lacks reads 0, never the amount of an earlier chest.
  const RewardAmounts amounts = RewardAmounts::Of(won->rewards);
  coinTxt->SetText(std::to_string(amounts.coins.value_or(0)));
  diamondTxt->SetText(std::to_string(amounts.diamonds.value_or(0)));
  // Hidden until the opening ends, as the chest's animation only ever reveals them.
  coinImg->object().SetActive(false);
  diamondImg->object().SetActive(false);
}

void UIClaimRumble::Open() { reward.Open(mapsWon); }

void UIClaimRumble::Claim() {
  const RumbleRewardInfo* won = WonStep();
  reward.Claimed();
  AudioManager::ins->PlayMusic(BgMusicType::Rumble, true);
  // The balances count up over the ladder as the chest is emptied into them.
  UI::ins->mainMenu->general->Show(true);
  // Without a row nothing is paid, but the screen still closes and the ladder is still checked
  // below.
  if (won)
    for (const RumbleReward& entry : won->rewards) {
      if (entry.reward == RewardType::Diamond)
        GameController::ins->UpdateDiamond(entry.value);
      else
        GameController::ins->UpdateCoin(entry.value);
    }
  GameManager& profile = *GameManager::ins;
  // Once the last map is won the saved map equals the ladder's length, and claiming sends it back
  // to the start: on a ladder of 7, 7 becomes 0 while 3 stays 3. WonStep reads mapsWon instead, so
  // the reset does not alter this chest.
  if (profile.RumbleMap() == static_cast<int>(profile.rumbleData.rumbleData.size())) profile.SetRumbleMap(0);
  Show(false);
}
