/*
 * Checks how pointer and key input turns into press, release and click events on buttons. Tests
 * queue input through the scene helper, run frames so that it is handled, and compare event
 * counters. They cover presses that start or end off the button, several fingers at once, covers
 * and canvas order deciding who takes a tap, hotkeys, and removing listeners.
 */
#include <gtest/gtest.h>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "UiTestScene.h"

namespace engine::ui {
namespace {

using testing::ButtonEvents;
using testing::UiTestScene;
using Kind = PointerEvent::Kind;

class ButtonRouting : public ::testing::Test {
 protected:
  UiTestScene ui;
  // Centred and 200 by 100, it spans 100 points to either side and 50 up and down, so a pointer at
  // x 400 misses it.
  Button& button = ui.AddButton("button", {0, 0}, {200, 100});
  // Must follow the button it hooks. Its listeners capture its own address, so it must stay in
  // place while the button can fire.
  ButtonEvents events{button};
};

TEST_F(ButtonRouting, PressAndReleaseOverTheButtonClickOnce) {
  ui.Pointer(Kind::Down, {10, 10});
  ui.Frame();
  EXPECT_EQ(events.press, 1);
  EXPECT_TRUE(button.pressed());
  EXPECT_EQ(events.click, 0);
  // The pointer moves but stays over the button, which must still count as a click.
  ui.Pointer(Kind::Move, {20, 10});
  ui.Pointer(Kind::Up, {20, 10});
  ui.Frame();
  EXPECT_EQ(events.release, 1);
  EXPECT_EQ(events.click, 1);
  EXPECT_FALSE(button.pressed());
}

TEST_F(ButtonRouting, ReleasingElsewhereReleasesWithoutClick) {
  // Down and up arrive in one frame, so both must be handled in order for the press to be seen at
  // all.
  ui.Pointer(Kind::Down, {0, 0});
  ui.Pointer(Kind::Up, {400, 0});
  ui.Frame();
  EXPECT_EQ(events.press, 1);
  EXPECT_EQ(events.release, 1);
  EXPECT_EQ(events.click, 0);
}

TEST_F(ButtonRouting, PressingElsewhereAndReleasingOverTheButtonDoesNothing) {
  ui.Pointer(Kind::Down, {400, 0});
  ui.Pointer(Kind::Up, {0, 0});
  ui.Frame();
  // The counters never go down, so a zero sum means that all three are zero.
  EXPECT_EQ(events.press + events.release + events.click, 0);
}

TEST_F(ButtonRouting, InactiveOrNonInteractableButtonsFireNothing) {
  button.object().SetActive(false);
  ui.Tap({0, 0});
  EXPECT_FALSE(button.SimulateClick());
  button.object().SetActive(true);
  button.SetInteractable(false);
  ui.Tap({0, 0});
  EXPECT_FALSE(button.SimulateClick());
  EXPECT_EQ(events.press + events.release + events.click, 0);
  button.SetInteractable(true);
  EXPECT_TRUE(button.SimulateClick());
  EXPECT_EQ(events.click, 1);
}

TEST_F(ButtonRouting, TouchesAreTrackedPerFinger) {
  // It spans x 250..350, well clear of the first button's edge at 100. Lifting finger 2 must click
  // this one and leave finger 1's press held.
  Button& other = ui.AddButton("other", {300, 0});
  ButtonEvents otherEvents(other);
  ui.Pointer(Kind::Down, {0, 0}, 1);
  ui.Pointer(Kind::Down, {300, 0}, 2);
  ui.Frame();
  ui.Pointer(Kind::Up, {300, 0}, 2);
  ui.Frame();
  EXPECT_EQ(otherEvents.click, 1);
  EXPECT_TRUE(button.pressed());
  ui.Pointer(Kind::Up, {0, 0}, 1);
  ui.Frame();
  EXPECT_EQ(events.click, 1);
}

// One arrangement above a button. With the modal flag set no cover is built, so the empty canvas
// alone has to block the tap.
struct CoverCase {
  const char* name;
  bool coverIsRaycastTarget;
  bool coverOnHigherCanvas;
  bool coverIsModalWithoutGraphic;
  bool clickExpected;
};
// The case's name in test names and failure messages.
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }


class ButtonCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(ButtonCover, OnlyAHitTargetAboveBlocksTheClick) {
  const CoverCase& c = GetParam();
  UiTestScene ui;
  Button& button = ui.AddButton("button", {0, 0});
  ButtonEvents events(button);
  // By default the cover goes on the button's own canvas. Created later, it is a later sibling and
  // so lies above the button.
  Object* parent = &ui.canvas->object();
  if (c.coverOnHigherCanvas || c.coverIsModalWithoutGraphic) {
    CanvasSettings settings;
    settings.order = 5;
    settings.modal = c.coverIsModalWithoutGraphic;
    parent = &ui.AddCanvas("top", settings).object();
  }
  if (!c.coverIsModalWithoutGraphic) {
    Object& cover = ui.scene.CreateObject("cover", parent);
    cover.AddComponent<RectTransform>().Stretch();
    if (c.coverIsRaycastTarget)
      cover.AddComponent<Image>().SetAlpha(0);  // invisible still blocks
    else
      cover.AddComponent<Text>("label");
  }
  ui.Tap({0, 0});
  EXPECT_EQ(events.click, c.clickExpected ? 1 : 0);
  // A simulated click passes through a covering graphic but not a modal canvas. It comes after the
  // counter check because a successful one would add a click.
  EXPECT_EQ(button.SimulateClick(), !c.coverIsModalWithoutGraphic);
}

// The generated test names come from PrintTo, so case names must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonCover,
                         ::testing::Values(CoverCase{"LaterSiblingImage", true, false, false, false},
                                           CoverCase{"LaterSiblingLabel", false, false, false, true},
                                           CoverCase{"HigherCanvasImage", true, true, false, false},
                                           CoverCase{"ModalCanvas", false, false, true, false}),
                         ::testing::PrintToStringParamName());

TEST(ButtonOrder, ALowerCanvasDrawnLaterDoesNotWinOverAHigherOrder) {
  UiTestScene ui;
  CanvasSettings high;
  high.order = 3;
  Canvas& top = ui.AddCanvas("top", high);
  // Both buttons fill the same rectangle, so canvas order alone decides the winner.
  Button& upper = ui.AddButton("upper", {0, 0}, {100, 50}, &top.object());
  Canvas& low = ui.AddCanvas("low");  // registered last, but lower order
  Button& lower = ui.AddButton("lower", {0, 0}, {100, 50}, &low.object());
  ButtonEvents upperEvents(upper), lowerEvents(lower);
  ui.Tap({0, 0});
  EXPECT_EQ(upperEvents.click, 1);
  EXPECT_EQ(lowerEvents.click, 0);
}

TEST(ButtonHotkey, EachOfItsKeysClicksTheReachableButtonOnly) {
  UiTestScene ui;
  Button& button = ui.AddButton("button", {0, 0});
  button.hotkeys = {'a', ' '};  // Space, a hotkey here, clicks it instead of the focus
  ButtonEvents events(button);
  // The two listed keys give one click apiece and 'b' gives none, hence 2.
  ui.Key('a');
  ui.Key(' ');
  ui.Key('b');
  EXPECT_EQ(events.click, 2);

  button.SetInteractable(false);
  ui.Key('a');
  button.SetInteractable(true);
  CanvasSettings modal;
  modal.order = 9;
  modal.modal = true;
  // The dialog holds no widgets; being modal and above is enough to keep the hotkeys from the
  // button until it is deactivated.
  Canvas& dialog = ui.AddCanvas("dialog", modal);
  ui.Key('a');
  ui.Key(' ');
  EXPECT_EQ(events.click, 2);
  dialog.object().SetActive(false);
  ui.Key('a');
  EXPECT_EQ(events.click, 3);
}

TEST(ButtonHotkey, KeysTypeIntoAFieldBeingEditedInsteadOfClicking) {
  UiTestScene ui;
  Button& button = ui.AddButton("button", {0, 0});
  button.hotkeys = {'a'};
  ButtonEvents events(button);
  Object& fieldObject = ui.Widget("field", {0, 200}, {300, 60});
  fieldObject.AddComponent<Image>();
  auto& field = fieldObject.AddComponent<InputField>();
  ui.Tap({0, 200});
  ASSERT_TRUE(field.isEditing());
  // Typing sends text and a key press as separate events. The field must take one character from
  // the pair, and the hotkey must not fire.
  ui.input->PushText("a");
  ui.Key('a');
  EXPECT_EQ(field.text(), "a");
  EXPECT_EQ(events.click, 0);
}

TEST(ButtonListeners, RemoveAllListenersStopsCallbacks) {
  UiTestScene ui;
  Button& button = ui.AddButton("button", {0, 0});
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  button.onClick.RemoveAllListeners();
  // The steps differ so that the total tells the listeners apart: 10 means only the later one ran,
  // 11 that the removed one survived.
  button.onClick.AddListener([&] { clicks += 10; });
  ui.Tap({0, 0});
  EXPECT_EQ(clicks, 10);
}

}  // namespace
}  // namespace engine::ui
