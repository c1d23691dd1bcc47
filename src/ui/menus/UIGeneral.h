#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Text;
}

// The currency bar: the coin and diamond balances, counting up or down when they change.
class UIGeneral : public ControlUI {
 public:
  engine::Handle<engine::ui::Text> diamondTxt;
  engine::Handle<engine::ui::Text> coinTxt;

  static constexpr int kCoinSteps = 28;
  static constexpr int kDiamondSteps = 11;

  void UpdateInformation() override;
  // Counts the shown balance from old to now, one step a frame; the last write shows now.
  void UpdateCoin(int old, int now);
  void UpdateDiamond(int old, int now);
  engine::Routine CoinAnim(int old, int now);
  engine::Routine DiamondAnim(int old, int now);

  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  engine::Routine CountUp(engine::Handle<engine::ui::Text> text, int old, int now, int steps);
};
