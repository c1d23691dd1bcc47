#pragma once
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class Image;

struct ButtonLook {
  // Tints multiplied into the face image's colour for each state.
  Color normal = Color::White();
  Color pressed = {0.78f, 0.78f, 0.78f, 1};
  Color focused = {1, 0.95f, 0.8f, 1};
  Color disabled = {0.6f, 0.6f, 0.6f, 0.75f};
};

// A pressable widget. Its face is the Image on the same object. onPress fires when a pointer
// goes down on it, onRelease when that pointer lifts (wherever), onClick when it lifts over
// this button again, without a drag in between. Non-interactable buttons still take the
// pointer (nothing behind them gets it) but fire nothing. Submitting the focused button (Return,
// Space, pad A) clicks it.
class Button : public Selectable {
 public:
  UiEvent<> onClick;
  UiEvent<> onPress;
  UiEvent<> onRelease;
  // Keys that click the button while it is reachable (a kick button may have two).
  std::vector<KeyCode> hotkeys;
  ButtonLook look;

  bool pressed() const { return pressed_; }
  bool HasHotkey(KeyCode key) const;
  // Whether one of its hotkeys is held down now.
  bool HotkeyHeld(const Input& input) const;

  // The face image, or nullptr.
  Image* image() const;
  void SetFace(SpriteRef sprite);

  // Acts like a player's tap: press, release and click, only when the button is active,
  // interactable and not under a modal canvas. Returns whether it clicked.
  bool SimulateClick();

  // Sets the face tint for the current state (pressed, focused, disabled or normal).
  void RefreshLook();

  void OnPointerDown(const PointerInfo& info) override;
  void OnPointerUp(const PointerInfo& info, bool click) override;
  void OnSubmit() override { SimulateClick(); }

 protected:
  void OnEnable() override { RefreshLook(); }
  void OnDisable() override;
  void OnFocus() override { RefreshLook(); }
  void OnBlur() override { RefreshLook(); }
  // A button made non-interactable lets go of its press.
  void OnInteractableChanged() override;

 private:
  bool canClick() const;

  bool pressed_ = false;
};

}  // namespace engine::ui
