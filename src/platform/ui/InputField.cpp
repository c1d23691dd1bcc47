/*
 * Keeps a line of text that changes through typing, SetText or a letter grid, and passes new
 * characters through one filter, Accepts. Activation registers the field with UiInput, and
 * HandleTyping applies input while editing_ is set. StopEditing is the quiet way out; EndEdit adds
 * the onEndEdit event. RefreshDisplay copies the state to the label, caret and placeholder.
 */
#include "platform/ui/InputField.h"

#include <SDL_keycode.h>

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/LetterGrid.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Utf8.h"

namespace engine::ui {

bool InputField::Accepts(const std::string& current, const std::string& codePoint) const {
  if (characterLimit > 0 && utf8::CodePointCount(current) >= static_cast<size_t>(characterLimit)) return false;
  if (codePoint == "\n" || codePoint == "\r") return false;
  if (contentType == ContentType::IntegerNumber) {
    // A minus fits only an empty text: "-5" passes whole, "5-" becomes "5".
    if (codePoint == "-") return current.empty();
    return codePoint.size() == 1 && codePoint[0] >= '0' && codePoint[0] <= '9';
  }
  return true;
}

void InputField::Append(const std::string& typed) {
  // Each code point is judged against the text grown so far: with a limit of 3, "ab" plus "cde"
  // gives "abc".
  for (const std::string& codePoint : utf8::Split(typed))
    if (Accepts(text_, codePoint)) text_ += codePoint;
}

void InputField::SetText(const std::string& text) {
  const std::string before = text_;
  text_.clear();
  Append(text);
  RefreshDisplay();
  // Compares the filtered result, so input that is wholly rejected fires no event.
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (editing_ || !isActiveAndEnabled() || !interactable()) return;
  editing_ = true;
  caretPhaseStart_ = scene().clock().realtime();
  UiInput::Of(scene()).BeginEditing(*this);
  RefreshDisplay();
}

bool InputField::StopEditing() {
  if (!editing_) return false;
  // Cleared before UiInput is told, so a nested call returns false and onEndEdit cannot fire
  // twice.
  editing_ = false;
  if (auto* input = scene().GetService<UiInput>()) input->OnEditingEnded(*this);
  RefreshDisplay();
  return true;
}

void InputField::EndEdit() {
  if (StopEditing()) onEndEdit.Invoke(text_);
}

bool InputField::SimulateType(const std::string& text) {
  if (!isActiveAndEnabled() || !interactable()) return false;
  if (const auto* input = scene().GetService<UiInput>(); input && !input->IsReachable(object())) return false;
  ActivateInputField();
  SetText(text);
  EndEdit();
  return true;
}

void InputField::HandleTyping(const std::string& typed, const std::vector<KeyCode>& keysDown) {
  if (!editing_) return;
  const std::string before = text_;
  Append(typed);
  bool confirm = false;
  for (KeyCode key : keysDown) {
    if (key == SDLK_BACKSPACE) utf8::PopBack(text_);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) confirm = true;
  }
  if (text_ != before) {
    caretPhaseStart_ = scene().clock().realtime();
    RefreshDisplay();
    onValueChanged.Invoke(text_);
  }
  // Last, so listeners get onValueChanged for this frame's typing before onEndEdit.
  if (confirm) EndEdit();
}

void InputField::OnPadSubmit() {
  if (!isActiveAndEnabled() || !interactable()) return;
  if (LetterGrid* grid = LetterGrid::For(object()))
    grid->Open(*this);
  else
    ActivateInputField();
}

void InputField::OnPointerUp(const PointerInfo&, bool click) {
  if (click) ActivateInputField();
}

void InputField::Update() {
  if (!editing_) return;
  RefreshDisplay();
}

void InputField::RefreshDisplay() {
  if (Text* label = textComponent.get()) {
    label->SetText(text_);
    bool caretOn = false;
    if (editing_) {
      // The floor of 0.05 prevents division by zero. At 0.5 seconds per phase, 0.7 s gives 1.4, an
      // odd phase, caret off; 1.2 s gives 2.4, caret on.
      const double phase = (scene().clock().realtime() - caretPhaseStart_) / std::max(0.05f, caretBlinkSeconds);
      caretOn = static_cast<long long>(std::floor(phase)) % 2 == 0;
    }
    label->SetCaretVisible(caretOn);
  }
  if (Object* hint = placeholder.get()) hint->SetActive(text_.empty() && !editing_);
}

}  // namespace engine::ui
