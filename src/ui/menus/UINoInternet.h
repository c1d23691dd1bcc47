#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
}

// Shown over the home screen when the online mode is chosen without any network.
class UINoInternet : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> cancelBtn;
  engine::Handle<engine::ui::Button> tryAgainBtn;

  void Cancel();
  // Closes, then asks the home screen's online button again (which may open this once more).
  void TryAgain();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
