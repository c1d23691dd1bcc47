#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
}

// The online leave dialog, over the running match: leave it for the main menu, recording
// nothing of it, or go back to it.
class UIOutOnline : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> leaveBtn, cancel;

  void Home();
  void Cancel();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
