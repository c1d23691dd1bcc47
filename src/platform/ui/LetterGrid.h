#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine::ui {

class Button;
class InputField;
class Text;

// On-screen letters for a player with only a pad: a grid of keys laid over a text field, opened
// by pad A on the field (the field's FocusScope names its grid). Each letter key types the one
// character its label shows; the space, delete and done keys do what they say, and the shift
// key turns the letters to capitals or back for the next letter. Letters come as capitals at
// the start of the text and of each word, as on a phone. While it is open the field is being
// edited and shows every change; the grid's preview shows the text too, with a caret, in case
// the grid covers the field. Done, or the back action of the grid's own FocusScope (Escape,
// pad B), closes it and ends the field's editing, and the focus goes back to the field.
//
// The grid's object is a layer of its own (a modal canvas), hidden until opened. A screen file
// makes one with "letterGrid" (see content/screens/README.md), which names the special keys
// and the preview and takes every other button below it as a letter key.
class LetterGrid : public Component {
 public:
  Handle<Text> preview;
  Handle<Button> spaceKey, deleteKey, doneKey, shiftKey;  // the shift key may be left out

  // A key that types what its label shows (one character; letters in capitals).
  void AddLetterKey(Button& key, Text& label);

  // Opens over the field and starts its editing.
  void Open(InputField& field);
  // Ends the field's editing and closes.
  void Close();

  // The grid that types into the field: the one its nearest FocusScope names, or nullptr.
  static LetterGrid* For(const Object& field);

 protected:
  void Awake() override;
  // Closes when the field goes away, and blinks the preview's caret.
  void Update() override;

 private:
  struct LetterKey {
    Handle<Button> button;
    Handle<Text> label;
    std::string letter;  // as the file labels it
  };

  void Type(const std::string& text);
  void Delete();
  void SetCapitals(bool capitals);
  void ShowText();

  std::vector<LetterKey> letters_;
  Handle<InputField> field_;
  bool capitals_ = true;
  double caretPhaseStart_ = 0;
};

}  // namespace engine::ui
