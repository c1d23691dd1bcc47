/*
 * Feeds made-up SDL events and virtual controllers through an EventPump and checks what Input,
 * Window and Display report. Events wait in SDL's queue until Frame runs Poll, which passes them
 * on, and BeginFrame, after which the tests read the result. So the order is always to queue
 * first, run a frame, then look. With a renderer given, pointer positions are scaled from window
 * to output pixels. SDL must be started before the window, pads and pump are made, and shut down
 * after the window and pump are gone.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/app/Display.h"
#include "platform/app/EventPump.h"
#include "platform/app/Window.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Under the dummy video driver: a real window and SDL's own event queue, no display needed.
class EventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Hints go before SDL_InitSubSystem, because the video driver is picked during that call.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The dummy window never has focus, and SDL drops pad input for unfocused windows.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    window = Window::Create();
    ASSERT_TRUE(window);
    // Starting up and creating a window queue events of their own. Pumping brings them into the
    // queue and flushing drops them, so the tests see just what they push themselves.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    // The pump holds a pointer to the window and both use SDL, so they go in this order and before
    // SDL quits. Left to the fixture's destructor, they would be released after the shutdown.
    pump.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }

  void Key(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    // The braces zero the fields not set here. SDL_PushEvent copies the event into the queue, so a
    // local is enough.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  void Frame() {
    // Poll comes first so that events queued before this call count for the frame that BeginFrame
    // opens; the other way round they would show up one frame late.
    pump->Poll();
    input.BeginFrame();
  }
  // Virtual game controllers, known by joystick instance id: device indices shift as pads go.
  static SDL_JoystickID AttachPad() {
    // Six axes, all controller buttons and no hats. The call returns a device index, which is
    // turned into the lasting instance id.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
    // GoogleTest's ASSERT macros need a function that returns void, so this one uses EXPECT.
    EXPECT_GE(index, 0) << SDL_GetError();
    return SDL_JoystickGetDeviceInstanceID(index);
  }
  static void DetachPad(SDL_JoystickID pad) {
    // Detaching takes a device index, so the current one is looked up from the id. The count is
    // asked for again on each turn, which keeps the loop in range once the list has become
    // shorter.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == pad) SDL_JoystickDetachVirtual(i);
  }
  // SDL finds a joystick by instance id only once it has been opened. A newly attached pad
  // therefore needs a Frame, or a new pump, before Press can reach it.
  static SDL_Joystick* Joystick(SDL_JoystickID pad) { return SDL_JoystickFromInstanceID(pad); }
  static void Press(SDL_JoystickID pad, SDL_GameControllerButton button) {
    // This sets the state of the virtual device; SDL reports the change at its next joystick
    // update, so it is visible after the following Frame.
    SDL_JoystickSetVirtualButton(Joystick(pad), button, SDL_PRESSED);
  }

  // Declared before the pump, which refers to it, so it is destroyed after the pump.
  Input input;
  std::unique_ptr<Window> window;
  std::unique_ptr<EventPump> pump;
};

TEST_F(EventPumpTest, KeysAndTextComeFromEventsAlone) {
  pump = std::make_unique<EventPump>(input, window.get(), nullptr);
  // The key and the text are separate events that need not match: the l key is pressed while the
  // text is another character.
  Key(SDL_KEYDOWN, SDLK_l);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "é", sizeof text.text.text);
  SDL_PushEvent(&text);
  Frame();
  EXPECT_TRUE(input.GetKeyDown('l'));
  EXPECT_EQ(input.text(), "é");
  // Same key with the repeat flag set: GetKeyDown marks the first frame of a press, GetKey lasts
  // until the key-up.
  Key(SDL_KEYDOWN, SDLK_l, KMOD_NONE, 1);
  Frame();
  EXPECT_FALSE(input.GetKeyDown('l')) << "a held key's repeats are not new presses";
  EXPECT_TRUE(input.GetKey('l'));
  Key(SDL_KEYUP, SDLK_l);
  Frame();
  EXPECT_FALSE(input.GetKey('l'));
}

TEST_F(EventPumpTest, F11AndAltEnterToggleFullScreenAndAreNotGameKeys) {
  pump = std::make_unique<EventPump>(input, window.get(), nullptr);
  ASSERT_FALSE(window->fullscreen());
  Key(SDL_KEYDOWN, SDLK_F11);
  Frame();
  EXPECT_TRUE(window->fullscreen());
  // The shortcut is used up by the window switch, so the game must not see F11 as pressed.
  EXPECT_TRUE(input.keysDown().empty());
  Key(SDL_KEYUP, SDLK_F11);
  // Enter with Alt held switches back to windowed, and the Enter itself is held back from the game
  // too.
  Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
  Frame();
  EXPECT_FALSE(window->fullscreen());
  EXPECT_FALSE(input.GetKeyDown(SDLK_RETURN));
  // No key-up came in between; without Alt this counts as an ordinary new press and leaves the
  // window alone.
  Key(SDL_KEYDOWN, SDLK_RETURN);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(SDLK_RETURN)) << "plain Enter is a key";
  EXPECT_FALSE(window->fullscreen());
}

TEST_F(EventPumpTest, TheDisplaySwitchesTheWindowAndSeesWhatF11Did) {
  pump = std::make_unique<EventPump>(input, window.get(), nullptr);
  Display display(window.get());
  // The mode is changed once through Display and once by F11. Display must ask the window each
  // time, since a flag of its own would still say full screen after the key.
  display.SetFullscreen(true);
  EXPECT_TRUE(window->fullscreen());
  Key(SDL_KEYDOWN, SDLK_F11);
  Frame();
  EXPECT_FALSE(display.fullscreen());
}

TEST_F(EventPumpTest, TheWindowTakesANewSizeAndRefusesOneWithoutArea) {
  ASSERT_TRUE(window->SetSize(1080, 1920));
  EXPECT_EQ(window->size(), Vec2(1080, 1920));
  ::testing::internal::CaptureStderr();
  // A zero side is refused with a message naming the size asked for, and the earlier size stays in
  // force.
  EXPECT_FALSE(window->SetSize(0, 600));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot be 0x600"), std::string::npos);
  EXPECT_EQ(window->size(), Vec2(1080, 1920));
}

TEST_F(EventPumpTest, WheelTurnsArriveInNotchesWhereThePointerIsInOutputPixels) {
  auto renderer = Renderer::Offscreen(2560, 1440);  // twice the window, as on a high-DPI screen
  pump = std::make_unique<EventPump>(input, window.get(), renderer.get());
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The output is twice as wide and high as the window, so (100, 50) arrives as (200, 100). The
  // amount is in notches and is not scaled.
  wheel.wheel.mouseX = 100;
  wheel.wheel.mouseY = 50;
  // The whole-number wheel fields stay zero, so the amounts can only come from the precise ones,
  // which also carry the half notch.
  wheel.wheel.preciseX = 0.5f;
  wheel.wheel.preciseY = -2;
  SDL_PushEvent(&wheel);
  Frame();
  ASSERT_EQ(input.wheelEvents().size(), 1u);
  EXPECT_EQ(input.wheelEvents()[0].position, Vec2(200, 100));
  EXPECT_EQ(input.wheelEvents()[0].amount, Vec2(0.5f, -2));
  // A second frame with nothing queued must clear the list, or one turn would scroll again.
  Frame();
  EXPECT_TRUE(input.wheelEvents().empty()) << "a turn belongs to one frame";
}

TEST_F(EventPumpTest, MouseAndTouchArriveInOutputPixels) {
  // An output twice the window's size, as on a high-DPI screen.
  auto renderer = Renderer::Offscreen(2560, 1440);
  pump = std::make_unique<EventPump>(input, window.get(), renderer.get());
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 50;
  SDL_PushEvent(&down);
  SDL_Event synthesized = down;  // SDL's mouse copy of a touch
  // SDL can report a touch a second time as a mouse event with this id. It has to be dropped:
  // three events go in and two come out.
  synthesized.button.which = SDL_TOUCH_MOUSEID;
  SDL_PushEvent(&synthesized);
  SDL_Event finger{};
  finger.type = SDL_FINGERUP;
  finger.tfinger.fingerId = 3;
  // Touch positions are fractions of the window from 0 to 1, so they scale by the output size
  // directly: 0.5 * 2560 = 1280 and 0.25 * 1440 = 360.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  SDL_PushEvent(&finger);
  Frame();
  ASSERT_EQ(input.pointerEvents().size(), 2u);
  const PointerEvent& mouse = input.pointerEvents()[0];
  EXPECT_EQ(mouse.kind, PointerEvent::Kind::Down);
  EXPECT_EQ(mouse.pointerId, 0);
  EXPECT_EQ(mouse.position, Vec2(200, 100));
  const PointerEvent& touch = input.pointerEvents()[1];
  EXPECT_EQ(touch.kind, PointerEvent::Kind::Up);
  // Finger ids are moved up by one, 3 to 4, which leaves 0 for the mouse.
  EXPECT_EQ(touch.pointerId, 4);
  EXPECT_EQ(touch.position, Vec2(1280, 360));
}

TEST_F(EventPumpTest, QuitIsNoticed) {
  pump = std::make_unique<EventPump>(input, window.get(), nullptr);
  EXPECT_FALSE(pump->quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The flag changes when the event is polled, and stays false until then.
  Frame();
  EXPECT_TRUE(pump->quitRequested());
}

TEST_F(EventPumpTest, PadsTakeSlotsInTheOrderTheyCameAndAFreedSlotGoesToTheNextPad) {
  // Attached before the pump exists, so the constructor must find it. Its added event is still to
  // come, which is what the second count checks.
  const SDL_JoystickID early = AttachPad();
  pump = std::make_unique<EventPump>(input, window.get(), nullptr);
  EXPECT_EQ(pump->padCount(), 1);
  Frame();
  EXPECT_EQ(pump->padCount(), 1) << "the pad's own added event must not open it twice";

  const SDL_JoystickID late = AttachPad();
  Frame();
  // An assert, because the presses below need the second pad to be open.
  ASSERT_EQ(pump->padCount(), 2);
  EXPECT_EQ(input.padCount(), 2);

  // Presses on both pads are mixed on purpose: each must land in the slot of its own pad, the
  // early one in 0 and the late one in 1.
  Press(late, SDL_CONTROLLER_BUTTON_A);
  Press(late, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  Press(early, SDL_CONTROLLER_BUTTON_START);
  Press(early, SDL_CONTROLLER_BUTTON_X);
  Press(late, SDL_CONTROLLER_BUTTON_Y);
  // The far end of the axis range must come out as exactly 1.
  SDL_JoystickSetVirtualAxis(Joystick(late), SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
  Frame();
  EXPECT_TRUE(input.GetPadDown(PadButton::A, 1));
  EXPECT_FALSE(input.GetPadDown(PadButton::A, 0)) << "the first pad pressed nothing";
  EXPECT_TRUE(input.GetPadDown(PadButton::Left, 1));
  EXPECT_TRUE(input.GetPadDown(PadButton::Start, 0));
  EXPECT_TRUE(input.GetPadDown(PadButton::X, 0));
  EXPECT_TRUE(input.GetPadDown(PadButton::Y, 1));
  EXPECT_FLOAT_EQ(input.padStick(1).x, 1);

  // The first pad goes; the second keeps slot 1, and a new pad takes slot 0 at once.
  DetachPad(early);
  Frame();
  EXPECT_FALSE(input.IsPadConnected(0));
  EXPECT_TRUE(input.IsPadConnected(1));
  const SDL_JoystickID replacement = AttachPad();
  // This frame opens the new pad and gives it the freed slot; without it the press below would
  // find no open joystick.
  Frame();
  EXPECT_TRUE(input.IsPadConnected(0));
  Press(replacement, SDL_CONTROLLER_BUTTON_B);
  Frame();
  EXPECT_TRUE(input.GetPadDown(PadButton::B, 0));
  // A was pressed once and never let go, so it must survive the frames in which the other pad left
  // and was replaced.
  EXPECT_TRUE(input.GetPad(PadButton::A, 1)) << "the second pad still holds its button";

  DetachPad(late);
  DetachPad(replacement);
  Frame();
  EXPECT_EQ(pump->padCount(), 0);
  EXPECT_EQ(input.padCount(), 0);
  EXPECT_FALSE(pump->Rumble(100, 0.5f)) << "nothing left to vibrate";
}

TEST_F(EventPumpTest, KeysCarryShiftCtrlAndAlt) {
  pump = std::make_unique<EventPump>(input, window.get(), nullptr);
  Key(SDL_KEYDOWN, SDLK_TAB, KMOD_RSHIFT);
  // Press and release fall in the same frame, and the press must still be reported with its Shift.
  // Right and left Shift both count as shift.
  Key(SDL_KEYUP, SDLK_TAB);
  Key(SDL_KEYDOWN, 'c', KMOD_LCTRL | KMOD_LSHIFT);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(SDLK_TAB, {.shift = true}));
  EXPECT_TRUE(input.GetKeyDown('c', {.shift = true, .ctrl = true}));
}

}  // namespace
}  // namespace engine
