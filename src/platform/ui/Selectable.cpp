/*
 * Reports interactable changes to subclasses only when the flag really flips, and reads focus from
 * the scene's UiInput, counting as unfocused without one.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Scene.h"
#include "platform/ui/UiInput.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  OnInteractableChanged();
}

bool Selectable::isFocused() const {
  const UiInput* input = scene().GetService<UiInput>();
  return input && input->focused() == this;
}

}  // namespace engine::ui
