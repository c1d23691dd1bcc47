#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
}

// A screen of the menu whose content is not in the game yet: it says so, and its back button
// leads home, so a player who opens it is never stuck there. As a mode's screen it stands
// alone: neither the currency bar nor the settings bar shows above it.
class UIComingSoon : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> backBtn;

  void UpdateInformation() override;
  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  // Shows or hides the two bars above the menu for this screen.
  virtual void SetBars();
  virtual void Back();
};
