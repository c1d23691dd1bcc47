#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"
#include "ui/modes/ChestClaim.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

// The chest of a floor won, over the tower: opened (every floor's chest is the first design),
// then claimed, which pays the floor's rewards and uncovers the tower. Claiming is the only way
// out.
class UIClaimOneForAll : public ControlUI {
 public:
  ChestClaim reward;
  engine::Handle<engine::Object> coinImg, coinImg2, diamondImg;
  engine::Handle<engine::ui::Text> coinTxt, coinTxt2, diamondTxt;
  engine::Handle<engine::ui::Text> titleTxt;  // which floor was cleared

  // Shows the chest of floor `floor` (0 to 3), the floor just won.
  void ShowChestOf(int floor);
  void UpdateInformation() override;
  void Open();
  void Claim();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;

 private:
  int floor_ = 0;
};
