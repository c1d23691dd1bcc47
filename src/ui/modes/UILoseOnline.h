#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/EndgameMissionList.h"

namespace engine::ui {
class Button;
}

// The screen after a lost online match: the missions, home and a rematch. It grants nothing.
class UILoseOnline : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> backBtn, rematchBtn;
  // The mission rows, in `content`, from the row template `mission`.
  EndgameMissionList missions;

  void UpdateInformation() override;
  void Rematch();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
