#pragma once
#include "platform/ui/MoveDirection.h"
#include "platform/ui/PointerHandler.h"

namespace engine::ui {

// A widget the keyboard and the pads can focus: buttons, sliders, text fields, carousels.
// UiInput moves one focus among the selectables it can reach, draws a ring around the focused
// one (through its canvas) and hands it the player's moves and submits. Pointers reach it as
// they reach any PointerHandler.
class Selectable : public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Whether the scene's UiInput has its focus here.
  bool isFocused() const;

  // False for widgets that keys and pads work without focusing (a match's kick buttons, which
  // have their own keys and pad buttons): the focus passes them by.
  bool focusable = true;

  // Whether the focus may rest here: focusable, active, enabled and interactable. UiInput also
  // keeps the focus off widgets under a modal canvas and, when moving it, off screen.
  virtual bool CanFocus() const { return focusable && isActiveAndEnabled() && interactable_; }

  // Return, Space or pad A while this widget has the focus.
  virtual void OnSubmit() {}
  // Pad A while this widget has the focus: OnSubmit, unless the widget wants a pad's press
  // otherwise (a text field opens its letter grid, as a pad cannot type).
  virtual void OnPadSubmit() { OnSubmit(); }
  // A direction pressed while this widget, or a widget below it, has the focus. Returns whether
  // it used the move (a slider steps its value); when no widget does, the focus moves that way.
  virtual bool OnMove(MoveDirection direction) {
    (void)direction;
    return false;
  }

 protected:
  explicit Selectable(bool interactable = true) : interactable_(interactable) {}

  // Right after the focus arrived here, and right after it left (the widget is already
  // unfocused when OnBlur runs).
  virtual void OnFocus() {}
  virtual void OnBlur() {}
  // After SetInteractable changed the flag.
  virtual void OnInteractableChanged() {}

 private:
  friend class UiInput;
  bool interactable_;
};

}  // namespace engine::ui
