/*
 * Tests text entry in an InputField: what typing changes, what ends the editing and who is told
 * about it. The fixture builds a field with a label and collects the texts passed to onEndEdit in
 * ended. Tests usually tap the field at the origin to start editing, send text or keys through
 * Type, and then compare the field's text, its editing state and that record.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    Object& label = ui.scene.CreateObject("label", &field.object());
    field.textComponent = &label.AddComponent<Text>();
    field.onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
  }
  // Text and key presses arrive in the same frame. The releases are queued after it, so the next
  // frame is the first to see them.
  void Type(const std::string& text, std::vector<KeyCode> keys = {}) {
    ui.input->PushText(text);
    for (KeyCode k : keys) ui.input->PushKeyDown(k);
    ui.Frame();
    for (KeyCode k : keys) ui.input->PushKeyUp(k);
  }

  // Members are built in declaration order, so ui must stay above field, whose initialiser
  // MakeField() uses the scene.
  UiTestScene ui;
  InputField& field = MakeField();

 private:
  InputField& MakeField() {
    Object& o = ui.Widget("field", {0, 0}, {400, 60});
    o.AddComponent<Image>();
    return o.AddComponent<InputField>();
  }

 protected:
  std::vector<std::string> ended;
};

// A limit of 0 means that the length is not restricted.
struct TypingCase {
  const char* name;
  ContentType type;
  int limit;
  std::vector<std::string> typed;  // one frame each; "\b" stands for Backspace
  std::string expected;
};
// The case's name in test names and failure messages.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }


// InputFieldTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class InputFieldTyping : public InputFieldTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(InputFieldTyping, EditsTheText) {
  const TypingCase& c = GetParam();
  field.contentType = c.type;
  field.characterLimit = c.limit;
  ui.Tap({0, 0});
  ASSERT_TRUE(field.isEditing());
  for (const std::string& step : c.typed) {
    if (step == "\b")
      Type("", {SDLK_BACKSPACE});
    else
      Type(step);
  }
  EXPECT_EQ(field.text(), c.expected);
  EXPECT_EQ(field.textComponent->text(), c.expected);
}

// Letters are counted as characters: with limit 3, two é leave room for one more although they
// take four bytes. In the integer case "2a-3" after "-1" loses the a and the later minus, giving
// "-123". The test names come from PrintTo, so they must be unique and valid in a GoogleTest name.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldTyping,
    ::testing::Values(
        TypingCase{"BackspaceRemovesTwoByteLetter", ContentType::Standard, 0, {"Zoë", "\b"}, "Zo"},
        TypingCase{"BackspaceRemovesThreeByteLetter", ContentType::Standard, 0, {"日本", "\b"}, "日"},
        TypingCase{"BackspaceRemovesFourByteLetter", ContentType::Standard, 0, {"a😀", "\b"}, "a"},
        TypingCase{"BackspaceOnEmptyIsHarmless", ContentType::Standard, 0, {"\b", "x"}, "x"},
        TypingCase{"LimitCountsCharactersNotBytes", ContentType::Standard, 3, {"éé", "ééé"}, "ééé"},
        TypingCase{"IntegerTakesDigitsAndLeadingMinus", ContentType::IntegerNumber, 0, {"-1", "2a-3"}, "-123"},
        TypingCase{"IntegerMinusOnlyFirst", ContentType::IntegerNumber, 0, {"4-2"}, "42"}),
    ::testing::PrintToStringParamName());

TEST_F(InputFieldTest, ReturnEndsEditingOnceWithTheText) {
  ui.Tap({0, 0});
  Type("Pat");
  Type("", {SDLK_RETURN});
  EXPECT_FALSE(field.isEditing());
  EXPECT_EQ(ended, std::vector<std::string>{"Pat"});
  // Once the editing has ended, further typing must not change the text or report a second end.
  Type("more", {SDLK_RETURN});
  EXPECT_EQ(field.text(), "Pat");
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(InputFieldTest, PressingElsewhereEndsEditing) {
  ui.Tap({0, 0});
  Type("12");
  ui.Tap({0, 300});
  EXPECT_FALSE(field.isEditing());
  EXPECT_EQ(ended, std::vector<std::string>{"12"});
}

TEST_F(InputFieldTest, HidingTheFieldStopsEditingQuietlyAndGivesKeysBackToHotkeys) {
  Button& button = ui.AddButton("button", {0, -200});
  button.hotkeys = {'k'};
  testing::ButtonEvents events(button);
  ui.Tap({0, 0});
  // Hiding differs from pressing elsewhere: the editing stops without calling onEndEdit.
  field.object().SetActive(false);
  EXPECT_FALSE(field.isEditing());
  EXPECT_TRUE(ended.empty());
  ui.input->PushText("k");
  ui.Key('k');
  EXPECT_EQ(events.click, 1);
  EXPECT_EQ(field.text(), "");
}

// No key has been pressed, so the scope's default is not focused yet. The first text must focus
// the field, open it and still be kept whole.
TEST_F(InputFieldTest, TypingWithNothingFocusedGoesToTheFieldTheScreenStartsOn) {
  ui.canvas->object().AddComponent<FocusScope>().defaultFocus = &field;
  ui.Frame();
  ASSERT_EQ(ui.Focused(), nullptr);
  Type("An");
  Type("a");
  EXPECT_EQ(field.text(), "Ana");
  EXPECT_TRUE(field.isEditing());
  EXPECT_EQ(ui.Focused(), &field);
}

TEST_F(InputFieldTest, SimulateTypeReplacesTheTextAndEndsEditing) {
  field.SetText("old");
  field.characterLimit = 4;
  // The limit applies here too: "Nova!" is cut to four characters. A hidden field refuses the call
  // and keeps its text.
  EXPECT_TRUE(field.SimulateType("Nova!"));
  EXPECT_EQ(field.text(), "Nova");
  EXPECT_EQ(ended, std::vector<std::string>{"Nova"});
  EXPECT_FALSE(field.isEditing());

  field.object().SetActive(false);
  EXPECT_FALSE(field.SimulateType("x"));
  EXPECT_EQ(field.text(), "Nova");
}

TEST_F(InputFieldTest, CaretShowsOnlyWhileEditing) {
  EXPECT_FALSE(field.textComponent->caretVisible());
  ui.Tap({0, 0});
  EXPECT_TRUE(field.textComponent->caretVisible());
  Type("", {SDLK_RETURN});
  EXPECT_FALSE(field.textComponent->caretVisible());
}

}  // namespace
}  // namespace engine::ui
