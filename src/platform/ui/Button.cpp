/*
 * Turns pointer events, submits and simulated taps into press, release and click events, and tints
 * the face image to match. A pointer click spans two calls: OnPointerDown sets pressed_, and
 * OnPointerUp acts if it is still set. Disabling the button or making it non-interactable clears
 * pressed_ in between, which cancels the rest of that press. SimulateClick fires all three events
 * in one go and leaves pressed_ alone.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInput.h"

namespace engine::ui {

void Button::OnInteractableChanged() {
  if (!interactable()) pressed_ = false;
  RefreshLook();
}

bool Button::HasHotkey(KeyCode key) const { return std::find(hotkeys.begin(), hotkeys.end(), key) != hotkeys.end(); }

bool Button::HotkeyHeld(const Input& input) const {
  return std::any_of(hotkeys.begin(), hotkeys.end(), [&input](KeyCode key) { return input.GetKey(key); });
}

Image* Button::image() const { return object().GetComponent<Image>(); }

void Button::SetFace(SpriteRef sprite) {
  if (Image* face = image()) face->SetSprite(std::move(sprite));
}

// Without a UiInput service in the scene there is nothing to block the button, so it counts as
// reachable.
bool Button::canClick() const {
  if (!isActiveAndEnabled() || !interactable()) return false;
  const UiInput* input = scene().GetService<UiInput>();
  return !input || input->IsReachable(object());
}

bool Button::SimulateClick() {
  if (!canClick()) return false;
  onPress.Invoke();
  onRelease.Invoke();
  // A press handler may have hidden the button; the tap still completes like a real one.
  onClick.Invoke();
  return true;
}

void Button::OnPointerDown(const PointerInfo&) {
  if (!isActiveAndEnabled() || !interactable()) return;
  pressed_ = true;
  RefreshLook();
  onPress.Invoke();
}

void Button::OnPointerUp(const PointerInfo&, bool click) {
  if (!pressed_) return;
  // Cleared before the events fire, so a handler that asks pressed() already sees the button up.
  pressed_ = false;
  RefreshLook();
  onRelease.Invoke();
  // Checked again because an onRelease handler may just have hidden or disabled the button.
  if (click && isActiveAndEnabled() && interactable()) onClick.Invoke();
}

// No tint is set here, since OnEnable refreshes the look when the button comes back.
void Button::OnDisable() {
  pressed_ = false;
}

// The order of the tests is the priority: disabled beats pressed, which beats focused. A focused
// button held down therefore shows the pressed tint.
void Button::RefreshLook() {
  Image* face = image();
  if (!face) return;
  Color tint = look.normal;
  if (!interactable())
    tint = look.disabled;
  else if (pressed_)
    tint = look.pressed;
  else if (isFocused())
    tint = look.focused;
  face->SetStateTint(tint);
}

}  // namespace engine::ui
