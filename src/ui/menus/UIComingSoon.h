#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
}

// A screen of the menu whose content is not in the game yet: it says so, and its back button
// leads home, so a player who opens it is never stuck there.
class UIComingSoon : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> backBtn;

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  virtual void Back();
};
