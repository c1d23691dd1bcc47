#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
}

// The result of a floor lost, over the tower (which has started again at its first floor),
// with the player's missions.
class UILoseOneForAll : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> backBtn;

  void UpdateInformation() override;
  // Uncovers the tower, to its music.
  void Back();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
