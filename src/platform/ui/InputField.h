#pragma once
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class Text;

enum class ContentType { Standard, IntegerNumber };

// A one-line text entry. A click on it, submitting it while it has the focus, or typing while
// it has the focus starts editing: the typed text (UTF-8) is appended, Backspace removes the
// last character (a whole code point), Return or Escape ends editing, and so does a press
// anywhere else. onEndEdit gets the text when editing ends. A pad cannot type: pad A on the
// field opens the letter grid its FocusScope names (and starts editing without one).
class InputField : public Selectable {
 public:
  UiEvent<const std::string&> onEndEdit;
  UiEvent<const std::string&> onValueChanged;
  // Most characters (code points) the text may hold; 0 for no limit.
  int characterLimit = 0;
  // IntegerNumber takes digits and one leading minus sign only.
  ContentType contentType = ContentType::Standard;
  // The label that shows the text (and the caret), and what shows while the text is empty.
  Handle<Text> textComponent;
  Handle<Object> placeholder;
  float caretBlinkSeconds = 0.5f;  // real time per caret phase

  const std::string& text() const { return text_; }
  // Sets the text as given, filtered by the content type and the limit.
  void SetText(const std::string& text);

  // Whether the field is being typed into.
  bool isEditing() const { return editing_; }
  void ActivateInputField();
  // Ends editing and fires onEndEdit; nothing when not editing.
  void EndEdit();

  // Acts like a player who selects the whole text, types `text` and confirms: only when the
  // field is active, interactable and not under a modal canvas. Returns whether it did.
  bool SimulateType(const std::string& text);

  // Called by UiInput while this field is being edited.
  void HandleTyping(const std::string& typed, const std::vector<KeyCode>& keysDown);

  void OnPointerUp(const PointerInfo& info, bool click) override;
  void OnSubmit() override { ActivateInputField(); }
  void OnPadSubmit() override;

 protected:
  void Start() override { RefreshDisplay(); }
  void Update() override;
  // Hiding a field stops its editing quietly: listeners may be going away with the screen.
  void OnDisable() override { StopEditing(); }

 private:
  // Leaves editing without telling listeners; false when it was not editing.
  bool StopEditing();
  bool Accepts(const std::string& current, const std::string& codePoint) const;
  void Append(const std::string& typed);
  void RefreshDisplay();

  std::string text_;
  bool editing_ = false;
  double caretPhaseStart_ = 0;
};

}  // namespace engine::ui
