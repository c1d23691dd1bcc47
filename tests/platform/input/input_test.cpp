/*
 * Feeds Input raw pad and key events and checks what it reports once BeginFrame has taken them in.
 * Down queries cover presses new in that frame, while GetPad tells whether a button is still held.
 * The last argument of the pad calls is the slot.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "platform/input/Input.h"

namespace engine {
namespace {

TEST(InputPads, EachPadKeepsItsOwnPressesHeldButtonsAndStick) {
  Input input;
  input.PushPad(PadButton::A, true, 1);
  input.PushPad(PadButton::B, true, 0);
  input.PushPadAxis(PadAxis::LeftX, -3, 1);  // beyond the travel: clamped
  input.BeginFrame();
  EXPECT_TRUE(input.GetPadDown(PadButton::A, 1));
  EXPECT_FALSE(input.GetPadDown(PadButton::A, 0));
  EXPECT_TRUE(input.GetPadDown(PadButton::B, 0));
  EXPECT_TRUE(input.GetPadDownAny(PadButton::A));
  EXPECT_FALSE(input.GetPadDownAny(PadButton::Start));
  EXPECT_FALSE(input.GetPadDown(PadButton::A, 7)) << "a slot never seen holds nothing";
  EXPECT_EQ(input.padStick(1), Vec2(-1, 0));

  input.PushPad(PadButton::A, true, 1);  // no up in between: still the same press
  input.BeginFrame();
  EXPECT_FALSE(input.GetPadDownAny(PadButton::A));
  EXPECT_TRUE(input.GetPad(PadButton::A, 1));
  input.PushPad(PadButton::A, false, 1);
  input.BeginFrame();
  EXPECT_FALSE(input.GetPad(PadButton::A, 1));
}

TEST(InputPads, UnpluggingReleasesThePadAndCentresItsStick) {
  Input input;
  input.PushPadConnected(0, true);
  input.PushPadConnected(2, true);
  input.PushPad(PadButton::Right, true, 2);
  input.PushPadAxis(PadAxis::LeftY, 0.8f, 2);
  input.BeginFrame();
  EXPECT_EQ(input.padCount(), 2);
  // Slots 0 and 2 leave a gap: two pads are connected, yet the slots run up to 3, so a loop over
  // pads must go by slot count.
  EXPECT_FALSE(input.IsPadConnected(1));
  EXPECT_EQ(input.padSlotCount(), 3);

  // Neither a button release nor a centred axis is pushed; the disconnect alone has to clear both.
  input.PushPadConnected(2, false);
  input.BeginFrame();
  EXPECT_EQ(input.padCount(), 1);
  EXPECT_FALSE(input.GetPad(PadButton::Right, 2));
  EXPECT_EQ(input.padStick(2), Vec2(0, 0));
}

TEST(InputKeys, APressCarriesItsModifiers) {
  Input input;
  input.PushKeyDown(SDLK_TAB, {.shift = true});
  // The release in the same frame must not swallow the press.
  input.PushKeyUp(SDLK_TAB);
  input.PushKeyDown('a');
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(SDLK_TAB));
  EXPECT_TRUE(input.GetKeyDown(SDLK_TAB, {.shift = true}));
  // Empty modifiers mean none held, whereas leaving the argument out accepts whichever were.
  EXPECT_FALSE(input.GetKeyDown(SDLK_TAB, {}));
  EXPECT_TRUE(input.GetKeyDown('a', {}));
  EXPECT_FALSE(input.GetKeyDown('a', {.shift = true, .ctrl = true}));
}

}  // namespace
}  // namespace engine
