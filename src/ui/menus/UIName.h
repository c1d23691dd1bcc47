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
  // Step the age by one, so that a player with a pad and no keyboard can set it too.
  engine::Handle<engine::ui::Button> ageDownBtn;
  engine::Handle<engine::ui::Button> ageUpBtn;

  // What a negative age becomes, and the most the arrows count up to.
  static constexpr int kOldestAge = 130;

  // A negative age becomes 130 when editing ends; text that is not a number stays as it is.
  void OnAgeEdited();
  // Needs an age of at least 1; stores the name as typed, marks the first run done, opens the menu.
  void Confirm();
  // One up or down from the age shown, kept from 1 to kOldestAge; an age that is not a
  // number, or below 1, counts from 0.
  void StepAge(int by);

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
