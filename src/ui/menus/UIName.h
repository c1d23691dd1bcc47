#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

// The first-run screen: the player's name and age. Confirm is its only way out.
class UIName : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> confirmBtn;
  engine::Handle<engine::ui::InputField> nameField;
  engine::Handle<engine::ui::InputField> ageField;

  static constexpr int kNegativeAgeReplacement = 130;

  // A negative age becomes 130 when editing ends; text that is not a number stays as it is.
  void OnAgeEdited();
  // Needs an age of at least 1; stores the name as typed, marks the first run done, opens the menu.
  void Confirm();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
