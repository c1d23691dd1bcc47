#include "ui/menus/UIGeneral.h"

#include <string>

#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "profile/GameManager.h"

void UIGeneral::Bind(engine::ui::NodeBinder& b) {
  b.Bind(diamondTxt, "diamondTxt");
  b.Bind(coinTxt, "coinTxt");
}

void UIGeneral::UpdateInformation() {
  ControlUI::UpdateInformation();
  coinTxt->SetText(std::to_string(GameManager::ins->Coin()));
  diamondTxt->SetText(std::to_string(GameManager::ins->Diamond()));
}

void UIGeneral::UpdateCoin(int old, int now) { StartRoutine(CoinAnim(old, now)); }
void UIGeneral::UpdateDiamond(int old, int now) { StartRoutine(DiamondAnim(old, now)); }

engine::Routine UIGeneral::CoinAnim(int old, int now) { return CountUp(coinTxt, old, now, kCoinSteps); }
engine::Routine UIGeneral::DiamondAnim(int old, int now) { return CountUp(diamondTxt, old, now, kDiamondSteps); }

// The step truncates toward zero, so the last step may fall short; the final write is exact.
// 64-bit sums: a change from 0 to INT_MAX must not overflow on the way.
engine::Routine UIGeneral::CountUp(engine::Handle<engine::ui::Text> text, int old, int now, int steps) {
  const int64_t step = (int64_t(now) - old) / steps;
  int64_t value = old;
  for (int i = 0; i < steps; ++i) {
    value += step;
    if (engine::ui::Text* t = text.get()) t->SetText(std::to_string(value));
    co_await engine::NextFrame();
  }
  if (engine::ui::Text* t = text.get()) t->SetText(std::to_string(now));
}
