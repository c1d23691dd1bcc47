#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/EndgameMissionList.h"

namespace engine::ui {
class Button;
}

// The result of a lost map, over the ladder (already back at its first map): the missions as
// they stand, and the way back to the ladder.
class UILoseRumble : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> backBtn;
  // The mission rows, in `content`, from the row template `questObj`.
  EndgameMissionList missions;

  void UpdateInformation() override;
  void Back();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
