/*
 * Exercises focus movement by keys, pads and sticks, and how the focused widget shares that input
 * with hotkeys, sliders and text fields. The tests place widgets in a UiTestScene, feed it input
 * events and then compare ui.Focused(), click counts or widget values. Repeat timing depends on
 * simulated frame time, so the stick tests advance the scene in fixed small steps. Some tests call
 * SetFocus first, because with nothing focused the first navigation key only shows the focus and
 * does not move it.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/FocusFollower.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace engine::ui {
namespace {

using testing::ButtonEvents;
using testing::UiTestScene;
using Dir = MoveDirection;

// A 3x3 grid of buttons, 300 design pixels apart; row 0 is the top one.
class FocusGrid {
 public:
  // Canvas y points up, so row 0 gets y = 200 and row 2 gets y = -200, while columns run from x =
  // -300 to 300. The cells point at buttons that live in the scene.
  explicit FocusGrid(UiTestScene& ui) {
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        cells[row][col] = &ui.AddButton("r" + std::to_string(row) + "c" + std::to_string(col),
                                        {300.0f * (col - 1), 200.0f * (1 - row)});
  }
  Button* cells[3][3] = {};
};

struct MoveCase {
  const char* name;
  int fromRow, fromCol;
  Dir direction;
  int toRow, toCol;
};

class FocusMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(FocusMoves, GoToTheNeighbourThatWayAndStayAtTheEdge) {
  const MoveCase& c = GetParam();
  UiTestScene ui;
  FocusGrid grid(ui);
  // Fails here if the starting cell refuses the focus, since a later mismatch would then say
  // nothing about the move itself.
  ASSERT_TRUE(ui.uiInput().SetFocus(grid.cells[c.fromRow][c.fromCol]));
  ui.uiInput().Move(c.direction);
  EXPECT_EQ(ui.Focused(), grid.cells[c.toRow][c.toCol]);
}

INSTANTIATE_TEST_SUITE_P(Grid, FocusMoves,
                         ::testing::Values(MoveCase{"CentreUp", 1, 1, Dir::Up, 0, 1},
                                           MoveCase{"CentreDown", 1, 1, Dir::Down, 2, 1},
                                           MoveCase{"CentreLeft", 1, 1, Dir::Left, 1, 0},
                                           MoveCase{"CentreRight", 1, 1, Dir::Right, 1, 2},
                                           MoveCase{"CornerDownStaysInItsColumn", 0, 2, Dir::Down, 1, 2},
                                           MoveCase{"TopEdgeUpStays", 0, 1, Dir::Up, 0, 1},
                                           MoveCase{"LeftEdgeLeftStays", 2, 0, Dir::Left, 2, 0},
                                           MoveCase{"RightEdgeRightStays", 1, 2, Dir::Right, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FocusKeys, ArrowsAndDpadMoveAndTheFirstPressOnlyShowsTheFocus) {
  UiTestScene ui;
  FocusGrid grid(ui);
  ui.Key(SDLK_DOWN);
  EXPECT_EQ(ui.Focused(), grid.cells[0][0]) << "nothing was focused: the first widget in reading order";
  // From r0c0, Down goes to r1c0 and Right to r1c1. The pad's Right and Up then lead through r1c2
  // to r0c2.
  ui.Key(SDLK_DOWN);
  ui.Key(SDLK_RIGHT);
  EXPECT_EQ(ui.Focused(), grid.cells[1][1]);
  ui.Pad(PadButton::Right, 1);  // any pad navigates
  ui.Pad(PadButton::Up);
  EXPECT_EQ(ui.Focused(), grid.cells[0][2]);
}

TEST(FocusKeys, ReturnSpaceAndPadASubmitTheFocusedButton) {
  UiTestScene ui;
  FocusGrid grid(ui);
  ButtonEvents events(*grid.cells[1][1]);
  ui.uiInput().SetFocus(grid.cells[1][1]);
  ui.Key(SDLK_RETURN);
  ui.Key(SDLK_SPACE);
  ui.Pad(PadButton::A, 1);
  ui.Frame();
  EXPECT_EQ(events.click, 3);
}

// Return and Space press the focused widget even where a button has them for its hotkey (Play
// on Return); other hotkeys (a kick's Z, a close button's Escape) click their button whatever
// has the focus.
struct HotkeyCase {
  const char* name;
  KeyCode key;
  bool withFocus;
  bool hotkeyClicks;  // else the focused button does
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const HotkeyCase& c, std::ostream* out) { *out << c.name; }

class FocusHotkeys : public ::testing::TestWithParam<HotkeyCase> {};

// One press must click exactly one of the two buttons, so both counters are checked. The focus
// must not change either: a hotkey used with nothing focused leaves it empty, unlike an arrow key.
TEST_P(FocusHotkeys, GoToTheFocusedWidgetOrToTheirButton) {
  const HotkeyCase& c = GetParam();
  UiTestScene ui;
  Button& focusedButton = ui.AddButton("focused", {0, 0});
  Button& hotkeyButton = ui.AddButton("hotkey", {300, 0});
  hotkeyButton.hotkeys = {c.key};
  ButtonEvents focusedEvents(focusedButton), hotkeyEvents(hotkeyButton);
  if (c.withFocus) ui.uiInput().SetFocus(&focusedButton);
  ui.Key(c.key);
  EXPECT_EQ(hotkeyEvents.click, c.hotkeyClicks ? 1 : 0);
  EXPECT_EQ(focusedEvents.click, c.hotkeyClicks ? 0 : 1);
  EXPECT_EQ(ui.Focused(), c.withFocus ? &focusedButton : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusHotkeys,
                         ::testing::Values(HotkeyCase{"ReturnOnTheFocus", SDLK_RETURN, true, false},
                                           HotkeyCase{"SpaceOnTheFocus", SDLK_SPACE, true, false},
                                           HotkeyCase{"ReturnWithNoFocus", SDLK_RETURN, false, true},
                                           HotkeyCase{"SpaceWithNoFocus", SDLK_SPACE, false, true},
                                           HotkeyCase{"LetterBesideTheFocus", 'z', true, true},
                                           HotkeyCase{"EscapeBesideTheFocus", SDLK_ESCAPE, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FocusKeys, APointerPressTakesTheFocusRingAway) {
  UiTestScene ui;
  Button& button = ui.AddButton("button", {0, 0});
  ui.uiInput().SetFocus(&button);
  // The tap lands on empty space well above the button, so losing the focus does not depend on
  // hitting another widget.
  ui.Tap({0, 300});
  EXPECT_EQ(ui.Focused(), nullptr);
  EXPECT_EQ(ui.uiInput().lastInputSource(), InputSource::Pointer);
}

// Heights 200, 215 and 195 count as one row and are ordered by x. Sorting strictly by height would
// put topMiddle before topLeft.
TEST(FocusTab, WalksInReadingOrderAndWrapsBothWays) {
  UiTestScene ui;
  // Listed out of order, and a row whose widgets sit a little unevenly.
  Button& topRight = ui.AddButton("topRight", {300, 195});
  Button& bottom = ui.AddButton("bottom", {0, -100});
  Button& topLeft = ui.AddButton("topLeft", {-300, 200});
  Button& topMiddle = ui.AddButton("topMiddle", {0, 215});
  const std::vector<Selectable*> order = {&topLeft, &topMiddle, &topRight, &bottom};

  ui.Key(SDLK_TAB);
  std::vector<Selectable*> seen;
  // The focus is recorded before Tab is pressed, so the fourth press in the loop is the one that
  // wraps back to topLeft.
  for (size_t i = 0; i < order.size(); ++i) {
    seen.push_back(ui.Focused());
    ui.Key(SDLK_TAB);
  }
  EXPECT_EQ(seen, order);
  EXPECT_EQ(ui.Focused(), &topLeft) << "Tab wraps from the last to the first";
  ui.Key(SDLK_TAB, {.shift = true});
  EXPECT_EQ(ui.Focused(), &bottom) << "Shift+Tab wraps from the first to the last";
  ui.Key(SDLK_TAB, {.shift = true});
  EXPECT_EQ(ui.Focused(), &topRight);
  ui.Key(SDLK_TAB, {.ctrl = true});
  EXPECT_EQ(ui.Focused(), &topRight) << "Ctrl+Tab belongs to the system";
}

struct UnreachableCase {
  const char* name;
  enum class Way { Hidden, NotInteractable, UnderModal, OffScreen } way;
};

class FocusSkips : public ::testing::TestWithParam<UnreachableCase> {};

// Puts b out of reach in one of four ways while a and c stay usable on the dialog canvas. SetFocus
// must refuse b, and both arrow and Tab navigation must pass it by.
TEST_P(FocusSkips, WidgetsItCannotReach) {
  using Way = UnreachableCase::Way;
  const Way way = GetParam().way;
  UiTestScene ui;
  CanvasSettings dialogSettings;
  dialogSettings.order = 5;
  dialogSettings.modal = way == Way::UnderModal;
  Object& dialog = ui.AddCanvas("dialog", dialogSettings).object();
  Button& a = ui.AddButton("a", {-300, 0}, {100, 50}, &dialog);
  // At x = 1000 the button spans 950 to 1050, beyond the right edge of a 1280-wide canvas at 640.
  // For the modal case b goes on the default canvas, which the order 5 dialog covers.
  Button& b = ui.AddButton("b", {way == Way::OffScreen ? 1000.0f : 0.0f, 0}, {100, 50},
                           way == Way::UnderModal ? &ui.canvas->object() : &dialog);
  Button& c = ui.AddButton("c", {300, 0}, {100, 50}, &dialog);
  if (way == Way::Hidden) b.object().SetActive(false);
  if (way == Way::NotInteractable) b.SetInteractable(false);

  EXPECT_FALSE(ui.uiInput().SetFocus(&b));
  ui.uiInput().SetFocus(&a);
  ui.Key(SDLK_RIGHT);
  EXPECT_EQ(ui.Focused(), &c);
  // The second Right matters most for the off-screen case, where b lies to the right of c and must
  // still not be chosen.
  ui.Key(SDLK_RIGHT);
  EXPECT_EQ(ui.Focused(), &c);
  ui.Key(SDLK_TAB);
  EXPECT_EQ(ui.Focused(), &a) << "Tab wraps past the unreachable widget";
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusSkips,
                         ::testing::Values(UnreachableCase{"Hidden", UnreachableCase::Way::Hidden},
                                           UnreachableCase{"NotInteractable", UnreachableCase::Way::NotInteractable},
                                           UnreachableCase{"UnderModal", UnreachableCase::Way::UnderModal},
                                           UnreachableCase{"OffScreen", UnreachableCase::Way::OffScreen}),
                         [](const auto& info) { return std::string(info.param.name); });

// Five buttons in one row from x = -400 to 400 with the focus on the leftmost, so the focused
// index equals the number of net moves to the right.
class FocusStick : public ::testing::Test {
 protected:
  FocusStick() {
    for (int i = 0; i < 5; ++i) row.push_back(&ui.AddButton("b" + std::to_string(i), {200.0f * (i - 2), 0}));
    ui.uiInput().SetFocus(row[0]);
  }
  // Returns -1 when the focus is empty or on a widget outside the row, so a lost focus cannot pass
  // for index 0.
  int FocusedIndex() {
    for (size_t i = 0; i < row.size(); ++i)
      if (ui.Focused() == row[i]) return int(i);
    return -1;
  }
  // Frames of 1/100 s, so the repeat delay (0.4 s) and interval (0.12 s) fall between frames.
  void Hold(double seconds) {
    // Adding 0.5 rounds to the nearest frame count. A product such as 0.58 * 100 can land just
    // below 58, and plain truncation would then lose a frame.
    for (int i = 0; i < int(seconds * 100 + 0.5); ++i) ui.Frame(0.01);
  }

  UiTestScene ui;
  std::vector<Button*> row;
};

TEST_F(FocusStick, InsideTheDeadZoneNothingMoves) {
  ui.input->PushPadAxis(PadAxis::LeftX, 0.35f);
  ui.input->PushPadAxis(PadAxis::LeftY, 0.3f);
  // A full second is longer than the repeat delay, so a push that wrongly counted would have moved
  // the focus several times.
  Hold(1);
  EXPECT_EQ(FocusedIndex(), 0);
}

TEST_F(FocusStick, APushMovesOnceAndHoldingRepeatsLikeAKey) {
  ui.input->PushPadAxis(PadAxis::LeftX, 0.9f, 1);
  ui.Frame(0.01);
  EXPECT_EQ(FocusedIndex(), 1);
  Hold(0.34);  // held 0.34 s
  EXPECT_EQ(FocusedIndex(), 1);
  Hold(0.12);  // 0.46 s: past the 0.4 s delay
  EXPECT_EQ(FocusedIndex(), 2);
  Hold(0.12);  // 0.58 s: one interval on
  EXPECT_EQ(FocusedIndex(), 3);
  // Index 3 is not the end of the row, so a repeat that kept running would show up as index 4.
  // Passing through the dead zone also lets the push to the left act at once, without waiting for
  // a delay.
  ui.input->PushPadAxis(PadAxis::LeftX, 0.1f, 1);
  Hold(1);
  EXPECT_EQ(FocusedIndex(), 3) << "back in the dead zone";
  ui.input->PushPadAxis(PadAxis::LeftX, -0.6f, 1);
  ui.Frame(0.01);
  EXPECT_EQ(FocusedIndex(), 2);
}

TEST_F(FocusStick, AHeldArrowKeyRepeatsToo) {
  // The key stays down until PushKeyUp. The first frame moves to index 1, and the two repeats then
  // bring it to 3.
  ui.input->PushKeyDown(SDLK_RIGHT);
  ui.Frame(0.01);
  Hold(0.58);  // repeats at 0.4 s and 0.52 s
  EXPECT_EQ(FocusedIndex(), 3);
  ui.input->PushKeyUp(SDLK_RIGHT);
  Hold(1);
  EXPECT_EQ(FocusedIndex(), 3);
}

// A focused slider uses Left and Right itself, but leaves Up and Down to navigation.
TEST(FocusSlider, LeftAndRightStepTheValueUpAndDownMoveOn) {
  UiTestScene ui;
  Button& above = ui.AddButton("above", {0, 200});
  Object& bar = ui.Widget("bar", {0, 0}, {400, 40});
  bar.AddComponent<Image>();
  auto& slider = bar.AddComponent<Slider>();
  slider.SetRange(0, 10);
  EXPECT_FALSE(ui.uiInput().SetFocus(&slider)) << "a display bar takes no focus";
  slider.SetInteractable(true);
  ASSERT_TRUE(ui.uiInput().SetFocus(&slider));
  ui.Key(SDLK_RIGHT);
  ui.Pad(PadButton::Right);
  ui.Frame();
  EXPECT_FLOAT_EQ(slider.value(), 2);
  // One press changes the value by 1 here, so three presses go 2, 1, 0 and then stay at the
  // minimum.
  for (int i = 0; i < 3; ++i) ui.Key(SDLK_LEFT);
  EXPECT_FLOAT_EQ(slider.value(), 0);
  EXPECT_EQ(ui.Focused(), &slider) << "pushing past the end keeps the focus";
  ui.Key(SDLK_RETURN);
  EXPECT_FLOAT_EQ(slider.value(), 0);
  ui.Key(SDLK_UP);
  EXPECT_EQ(ui.Focused(), &above);
}

// A text field with a button below it whose hotkey is the letter q, so typing q shows whether the
// field or the hotkey gets the key.
class FocusTextField : public ::testing::Test {
 protected:
  FocusTextField() {
    Object& o = ui.Widget("field", {0, 0}, {400, 60});
    o.AddComponent<Image>();
    field = &o.AddComponent<InputField>();
    field->textComponent = &ui.scene.CreateObject("label", &o).AddComponent<Text>();
    below = &ui.AddButton("below", {0, -200});
    below->hotkeys = {'q'};
    ui.uiInput().SetFocus(field);
  }
  // A real letter key produces both a text event and a key event. Sending both lets a test notice
  // a key that types and also triggers something else.
  void Type(const std::string& text, KeyCode key) {
    ui.input->PushText(text);
    ui.Key(key);
  }

  UiTestScene ui;
  InputField* field = nullptr;
  Button* below = nullptr;
};

// While the field is edited, q must not click its button, Down must not move the focus and Space
// must not submit. Only Return ends the editing, and it also moves the focus to the button below.
TEST_F(FocusTextField, ReturnStartsEditingKeysTypeInsteadOfNavigatingAndReturnEnds) {
  ui.Key(SDLK_RETURN);
  ASSERT_TRUE(field->isEditing());
  ButtonEvents events(*below);
  Type("q", 'q');
  ui.Key(SDLK_DOWN);
  Type(" ", SDLK_SPACE);
  EXPECT_EQ(field->text(), "q ");
  EXPECT_EQ(events.click, 0);
  EXPECT_EQ(ui.Focused(), field);
  ui.Key(SDLK_RETURN);
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(ui.Focused(), below) << "Return confirms and moves on, down";
}

TEST_F(FocusTextField, TypingIntoTheFocusedFieldStartsItsEditing) {
  ButtonEvents events(*below);
  // No Return comes first: the text alone opens the field, and its first letter must not be lost.
  Type("q", 'q');
  EXPECT_TRUE(field->isEditing());
  EXPECT_EQ(field->text(), "q");
  EXPECT_EQ(events.click, 0) << "the letter typed, it pressed no hotkey";
}

TEST_F(FocusTextField, TabAndShiftTabLeaveTheEditedFieldForTheNextAndThePreviousWidget) {
  Button& above = ui.AddButton("above", {0, 200});
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
  Type("a", 'a');
  ui.Key(SDLK_TAB);
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(ui.Focused(), below);
  // Tab left the focus on the button below, so it has to be put back. Editing again keeps the old
  // text, which is why typing b reports "ab" at the second end.
  ui.uiInput().SetFocus(field);
  Type("b", 'b');
  ui.Key(SDLK_TAB, {.shift = true});
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(ui.Focused(), &above);
  EXPECT_EQ(ended, (std::vector<std::string>{"a", "ab"}));
}

// Each way out must fire onEndEdit, once for the pad's Down and once for Escape, which gives the
// count of two.
TEST_F(FocusTextField, EscapeOrAPadPressEndsTheEditing) {
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
  ui.Pad(PadButton::A);
  ASSERT_TRUE(field->isEditing());
  ui.Pad(PadButton::Down);
  ui.Frame();
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(ui.Focused(), field) << "the press that ended the editing does not also move";
  ui.Key(SDLK_SPACE);
  ASSERT_TRUE(field->isEditing());
  ui.Key(SDLK_ESCAPE);
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(ended.size(), 2u);
}

// Records the objects it is told about, in order, so a test can check both who was focused and how
// often the news came.
class FollowerRecorder : public Component, public FocusFollower {
 public:
  std::vector<Object*> heard;
  void OnDescendantFocused(Object& focused) override { heard.push_back(&focused); }
};

// The followers sit on the list, on the group inside it and on the row itself. The outside button
// is not under the list, so focusing it must add nothing to their records.
TEST(FocusFollowers, EveryEnabledFollowerAboveTheFocusedWidgetHearsOfIt) {
  UiTestScene ui;
  Object& list = ui.Widget("list", {0, 0}, {600, 400});
  auto& listFollower = list.AddComponent<FollowerRecorder>();
  Object& group = ui.Widget("group", {0, 0}, {600, 200}, &list);
  auto& groupFollower = group.AddComponent<FollowerRecorder>();
  auto& disabled = group.AddComponent<FollowerRecorder>();
  disabled.SetEnabled(false);
  Button& row = ui.AddButton("row", {0, 0}, {500, 50}, &group);
  auto& onTheWidget = row.object().AddComponent<FollowerRecorder>();
  Button& outside = ui.AddButton("outside", {0, -300});

  ASSERT_TRUE(ui.uiInput().SetFocus(&row));
  ui.uiInput().SetFocus(&row);  // no change, no news
  ui.uiInput().SetFocus(&outside);
  const std::vector<Object*> once = {&row.object()};
  EXPECT_EQ(listFollower.heard, once);
  EXPECT_EQ(groupFollower.heard, once);
  EXPECT_TRUE(disabled.heard.empty());
  EXPECT_TRUE(onTheWidget.heard.empty()) << "only ancestors follow";
}

}  // namespace
}  // namespace engine::ui
