/*
 * Types into an InputField through on-screen buttons. Awake wires the keys to Type, Delete, Close
 * and SetCapitals; Open ties the grid to a field and Close releases it. Edits go through the
 * field's SetText, so its filter and events apply, and ShowText then copies the accepted text to
 * the preview. capitals_ is shared by the key labels and the typed letters.
 */
#include "platform/ui/LetterGrid.h"

#include <cctype>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace engine::ui {

namespace {
constexpr double kCaretBlinkSeconds = 0.5;

// One byte only, so letters outside ASCII keep the case they were given.
bool IsLetter(const std::string& s) { return s.size() == 1 && std::isalpha(static_cast<unsigned char>(s[0])); }

std::string InCase(const std::string& letter, bool capitals) {
  if (!IsLetter(letter)) return letter;
  const auto c = static_cast<unsigned char>(letter[0]);
  return std::string(1, static_cast<char>(capitals ? std::toupper(c) : std::tolower(c)));
}

// A new word begins: at the start of the text and after a space.
bool WordStarts(const std::string& text) { return text.empty() || text.back() == ' '; }
}  // namespace

void LetterGrid::AddLetterKey(Button& key, Text& label) { letters_.push_back({&key, &label, label.text()}); }

void LetterGrid::Awake() {
  for (const LetterKey& key : letters_) {
    const std::string letter = key.letter;
    key.button->onClick.AddListener(*this, [this, letter] {
      // capitals_ is read at the press, not at wiring, so the letter matches the label shown.
      Type(InCase(letter, capitals_));
      if (IsLetter(letter)) SetCapitals(false);
    });
  }
  spaceKey->onClick.AddListener(*this, [this] {
    Type(" ");
    SetCapitals(true);
  });
  deleteKey->onClick.AddListener(*this, [this] { Delete(); });
  doneKey->onClick.AddListener(*this, [this] { Close(); });
  if (Button* shift = shiftKey.get()) shift->onClick.AddListener(*this, [this] { SetCapitals(!capitals_); });
}

LetterGrid* LetterGrid::For(const Object& field) {
  // Walks up from the field itself; a scope without a grid is passed over in favour of one further
  // out.
  for (const Object* o = &field; o; o = o->parent())
    if (const FocusScope* scope = o->GetComponent<FocusScope>(); scope && scope->letterGrid) return scope->letterGrid.get();
  return nullptr;
}

void LetterGrid::Open(InputField& field) {
  field_ = &field;
  field.ActivateInputField();
  object().SetActive(true);
  SetCapitals(WordStarts(field.text()));
  caretPhaseStart_ = scene().clock().realtime();
  ShowText();
}

void LetterGrid::Close() {
  InputField* field = field_.get();
  // Released before EndEdit, so an onEndEdit listener that calls Close again finds no field to end
  // twice.
  field_.Reset();
  object().SetActive(false);
  if (field) field->EndEdit();
}

void LetterGrid::Type(const std::string& text) {
  InputField* field = field_.get();
  if (!field) return;
  field->SetText(field->text() + text);
  ShowText();
}

void LetterGrid::Delete() {
  InputField* field = field_.get();
  if (!field) return;
  std::string text = field->text();
  utf8::PopBack(text);
  field->SetText(text);
  // Deleting the b of "a b" leaves "a ", so a word starts again and capitals return.
  SetCapitals(WordStarts(text));
  ShowText();
}

void LetterGrid::SetCapitals(bool capitals) {
  capitals_ = capitals;
  for (const LetterKey& key : letters_)
    if (Text* label = key.label.get()) label->SetText(InCase(key.letter, capitals));
}

void LetterGrid::ShowText() {
  // Restarts the blink, so the caret is visible right after a key press.
  caretPhaseStart_ = scene().clock().realtime();
  if (Text* label = preview.get(); label && field_) label->SetText(field_->text());
}

void LetterGrid::Update() {
  const InputField* field = field_.get();
  if (!field || !field->isActiveAndEnabled()) return Close();
  if (Text* label = preview.get()) {
    const double phase = (scene().clock().realtime() - caretPhaseStart_) / kCaretBlinkSeconds;
    label->SetCaretVisible(static_cast<long long>(std::floor(phase)) % 2 == 0);
  }
}

}  // namespace engine::ui
