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
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The dummy window never has focus, and SDL drops pad input for unfocused windows.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    window = Window::Create();
    ASSERT_TRUE(window);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    pump.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }

  void Key(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  void Frame() {
    pump->Poll();
    input.BeginFrame();
  }

  Input input;
  std::unique_ptr<Window> window;
  std::unique_ptr<EventPump> pump;
};

TEST_F(EventPumpTest, KeysAndTextComeFromEventsAlone) {
  pump = std::make_unique<EventPump>(input, window.get(), nullptr);
  Key(SDL_KEYDOWN, SDLK_l);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "é", sizeof text.text.text);
  SDL_PushEvent(&text);
  Frame();
  EXPECT_TRUE(input.GetKeyDown('l'));
  EXPECT_EQ(input.text(), "é");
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
  EXPECT_TRUE(input.keysDown().empty());
  Key(SDL_KEYUP, SDLK_F11);
  Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
  Frame();
  EXPECT_FALSE(window->fullscreen());
  EXPECT_FALSE(input.GetKeyDown(SDLK_RETURN));
  Key(SDL_KEYDOWN, SDLK_RETURN);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(SDLK_RETURN)) << "plain Enter is a key";
  EXPECT_FALSE(window->fullscreen());
}

TEST_F(EventPumpTest, TheDisplaySwitchesTheWindowAndSeesWhatF11Did) {
  pump = std::make_unique<EventPump>(input, window.get(), nullptr);
  Display display(window.get());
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
  EXPECT_FALSE(window->SetSize(0, 600));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot be 0x600"), std::string::npos);
  EXPECT_EQ(window->size(), Vec2(1080, 1920));
}

TEST_F(EventPumpTest, WheelTurnsArriveInNotchesWhereThePointerIsInOutputPixels) {
  auto renderer = Renderer::Offscreen(2560, 1440);  // twice the window, as on a high-DPI screen
  pump = std::make_unique<EventPump>(input, window.get(), renderer.get());
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.mouseX = 100;
  wheel.wheel.mouseY = 50;
  wheel.wheel.preciseX = 0.5f;
  wheel.wheel.preciseY = -2;
  SDL_PushEvent(&wheel);
  Frame();
  ASSERT_EQ(input.wheelEvents().size(), 1u);
  EXPECT_EQ(input.wheelEvents()[0].position, Vec2(200, 100));
  EXPECT_EQ(input.wheelEvents()[0].amount, Vec2(0.5f, -2));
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
  synthesized.button.which = SDL_TOUCH_MOUSEID;
  SDL_PushEvent(&synthesized);
  SDL_Event finger{};
  finger.type = SDL_FINGERUP;
  finger.tfinger.fingerId = 3;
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
  EXPECT_EQ(touch.pointerId, 4);
  EXPECT_EQ(touch.position, Vec2(1280, 360));
}

TEST_F(EventPumpTest, QuitIsNoticed) {
  pump = std::make_unique<EventPump>(input, window.get(), nullptr);
  EXPECT_FALSE(pump->quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Frame();
  EXPECT_TRUE(pump->quitRequested());
}

TEST_F(EventPumpTest, PadsPluggedBeforeAndAfterStartDriveTheSameButtons) {
  const int early = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(early, 0) << SDL_GetError();
  pump = std::make_unique<EventPump>(input, window.get(), nullptr);
  EXPECT_EQ(pump->padCount(), 1);
  Frame();
  EXPECT_EQ(pump->padCount(), 1) << "the pad's own added event must not open it twice";

  const int late = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(late, 0) << SDL_GetError();
  Frame();
  ASSERT_EQ(pump->padCount(), 2);

  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(late));
  ASSERT_NE(joystick, nullptr);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
  Frame();
  EXPECT_TRUE(input.GetPadDown(PadButton::A));
  EXPECT_TRUE(input.GetPadDown(PadButton::Left));
  EXPECT_FALSE(input.GetPadDown(PadButton::B));

  SDL_JoystickDetachVirtual(late);
  SDL_JoystickDetachVirtual(early);
  Frame();
  EXPECT_EQ(pump->padCount(), 0);
  EXPECT_FALSE(pump->Rumble(100, 0.5f)) << "nothing left to vibrate";
}

}  // namespace
}  // namespace engine
