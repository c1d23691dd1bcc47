#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/EndgameMissionList.h"

namespace engine::ui {
class Button;
}

// The result of a floor lost, over the tower (which has started again at its first floor),
// with a row for each of the player's missions (the container `content`, rows of the template
// `questObj`).
class UILoseOneForAll : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> backBtn;
  EndgameMissionList missions;

  void UpdateInformation() override;
  // Uncovers the tower, to its music.
  void Back();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
