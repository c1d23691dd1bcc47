/*
 * Registers a screen's focus scope with the scene's UiInput while it is enabled, and runs its back
 * action on request.
 */
#include "platform/ui/FocusScope.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"

namespace engine::ui {

bool FocusScope::hasBackAction() const { return backButton || !onBack.empty(); }

bool FocusScope::Back() {
  if (!hasBackAction()) return false;
  // The click's result is ignored: if the button cannot be clicked now, onBack still fires and
  // Back still returns true.
  if (Button* button = backButton.get()) button->SimulateClick();
  onBack.Invoke();
  return true;
}

void FocusScope::OnEnable() { UiInput::Of(scene()).OnScopeEnabled(*this); }

void FocusScope::OnDisable() {
  if (auto* input = scene().GetService<UiInput>()) input->OnScopeDisabled(*this);
}

}  // namespace engine::ui
