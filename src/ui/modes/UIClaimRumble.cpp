#include "ui/modes/UIClaimRumble.h"

#include <cstdio>
#include <string>

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/AuraAnim.h"
#include "ui/modes/ChestAnim.h"
#include "ui/modes/RewardAmounts.h"

void UIClaimRumble::Bind(engine::ui::NodeBinder& b) {
  b.Bind(openBtn, "openBtn");
  b.Bind(claimBtn, "claimBtn");
  b.Bind(chest, "chest");
  b.Bind(aura, "chest/aura");
  b.Bind(coinImg, "chest/coin");
  b.Bind(coinTxt, "chest/coin/coinTxt");
  b.Bind(diamondImg, "chest/gem");
  b.Bind(diamondTxt, "chest/gem/diamondTxt");
  b.BindOwn(scope);
}

void UIClaimRumble::Awake() {
  claimBtn->onClick.AddListener(*this, [this] { Claim(); });
  openBtn->onClick.AddListener(*this, [this] { Open(); });
}

void UIClaimRumble::Show(bool value, int won) {
  mapsWon = won;
  Show(value);
}

const RumbleRewardInfo* UIClaimRumble::WonStep() const {
  const auto& steps = GameManager::ins->rumbleRewardData.rumbleRewardData;
  return mapsWon >= 1 && mapsWon <= static_cast<int>(steps.size()) ? &steps[mapsWon - 1] : nullptr;
}

void UIClaimRumble::UpdateInformation() {
  ControlUI::UpdateInformation();
  const RumbleRewardInfo* won = WonStep();
  if (!won) {
    std::fprintf(stderr, "kickpals: no chest for %d maps won; the claim screen closes\n", mapsWon);
    Show(false);
    return;
  }
  aura->object().SetActive(false);
  chest->object().SetActive(true);
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
  chest->PlayClosed(mapsWon);
  // A kind the row lacks reads 0, never the amount of an earlier chest.
  const RewardAmounts amounts = RewardAmounts::Of(won->rewards);
  coinTxt->SetText(std::to_string(amounts.coins.value_or(0)));
  diamondTxt->SetText(std::to_string(amounts.diamonds.value_or(0)));
  openBtn->object().SetActive(true);
  scope->defaultFocus = openBtn.get();
  claimBtn->object().SetActive(false);
  coinImg->object().SetActive(false);
  diamondImg->object().SetActive(false);
}

void UIClaimRumble::Open() {
  AudioManager::ins->PlayButtonClick();
  aura->object().SetActive(true);
  aura->Play();
  chest->PlayOpening(mapsWon);
  scope->defaultFocus = claimBtn.get();
  claimBtn->object().SetActive(true);
  openBtn->object().SetActive(false);
}

void UIClaimRumble::Claim() {
  const RumbleRewardInfo* won = WonStep();
  aura->object().SetActive(false);
  AudioManager::ins->PlayButtonClick();
  AudioManager::ins->PlayMusic(BgMusicType::Rumble, true);
  // The balances count up over the ladder as the chest is emptied into them.
  UI::ins->mainMenu->general->Show(true);
  if (won)
    for (const RumbleReward& entry : won->rewards) {
      if (entry.reward == RewardType::Diamond)
        GameController::ins->UpdateDiamond(entry.value);
      else
        GameController::ins->UpdateCoin(entry.value);
    }
  GameManager& profile = *GameManager::ins;
  if (profile.RumbleMap() == static_cast<int>(profile.rumbleData.rumbleData.size())) profile.SetRumbleMap(0);
  Show(false);
}
