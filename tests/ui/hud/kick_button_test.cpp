// Kick buttons as the match displays hold them: one, two or four, each with its keys, its pad
// button and its faces, pressed by several fingers at once.
#include "ui/hud/KickButton.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/ui/UiTestScene.h"

namespace {

using engine::PadButton;
using engine::ui::testing::UiTestScene;

engine::SpriteRef Face(const char* name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

// Four kick buttons along the bottom, each with its key and its button of one pad, as the
// four-bout display has them.
class FourKicks : public engine::Component {
 public:
  static constexpr std::array<engine::KeyCode, 4> kKeys = {'d', 'f', 'j', 'k'};
  static constexpr std::array<PadButton, 4> kPadButtons = {PadButton::A, PadButton::B, PadButton::Left, PadButton::Right};
  std::array<KickButton, 4> kicks;
  std::array<int, 4> kicked = {0, 0, 0, 0};

  void Attach(UiTestScene& ui) {
    for (size_t i = 0; i < kicks.size(); ++i) {
      engine::ui::Button& button = ui.AddButton("kick" + std::to_string(i), {-450.0f + 300 * i, -250}, {200, 200});
      button.hotkeys = {kKeys[i]};
      button.focusable = false;
      kicks[i].Attach(*this, button, Face("down"), Face("up"), [this, i] { ++kicked[i]; });
      kicks[i].ShowReleased();
    }
  }

 protected:
  void Update() override {
    const auto pads = ConnectedPads(*scene().GetService<engine::Input>(), 1);
    for (size_t i = 0; i < kicks.size(); ++i)
      kicks[i].Follow(*scene().GetService<engine::Input>(), {pads.empty() ? -1 : pads[0], kPadButtons[i]});
  }
};

class KickButtonTest : public ::testing::Test {
 protected:
  KickButtonTest() { display.Attach(ui); }
  std::string FaceOf(size_t i) { return display.kicks[i].button().image()->sprite()->name; }
  engine::Vec2 Centre(size_t i) { return {-450.0f + 300 * i, -250}; }

  UiTestScene ui;
  FourKicks& display = ui.canvas->object().AddComponent<FourKicks>();
};

TEST_F(KickButtonTest, EachKeyAndEachButtonOfOnePadKicksItsOwnButtonAndHoldsItsFaceDown) {
  ui.input->PushPadConnected(0, true);
  ui.Frame();
  for (size_t i = 0; i < 4; ++i) {
    ui.input->PushPad(FourKicks::kPadButtons[i], true, 0);
    ui.Frame();
    ui.Frame();
    EXPECT_EQ(FaceOf(i), "down") << i;
    ui.input->PushPad(FourKicks::kPadButtons[i], false, 0);
    ui.Frame();
    EXPECT_EQ(FaceOf(i), "up") << i;
    ui.Key(FourKicks::kKeys[i]);
  }
  EXPECT_EQ(display.kicked, (std::array<int, 4>{2, 2, 2, 2}));
}

TEST_F(KickButtonTest, FourFingersDownAtOnceKickAllFour) {
  for (size_t i = 0; i < 4; ++i) ui.Pointer(engine::PointerEvent::Kind::Down, Centre(i), static_cast<int>(i) + 1);
  ui.Frame();
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(FaceOf(i), "down") << i;
  EXPECT_EQ(display.kicked, (std::array<int, 4>{0, 0, 0, 0})) << "a finger kicks when it lifts";
  for (size_t i = 0; i < 4; ++i) ui.Pointer(engine::PointerEvent::Kind::Up, Centre(i), static_cast<int>(i) + 1);
  ui.Frame();
  EXPECT_EQ(display.kicked, (std::array<int, 4>{1, 1, 1, 1}));
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(FaceOf(i), "up") << i;
}

// One button with two keys, as the one-button display kicks with M and Space.
TEST_F(KickButtonTest, EitherOfTwoKeysKicksAndTheFaceStaysDownWhileOneIsHeld) {
  display.kicks[0].button().hotkeys = {'m', ' '};
  ui.input->PushKeyDown('m');
  ui.Frame();
  ui.input->PushKeyDown(' ');
  ui.input->PushKeyUp('m');
  ui.Frame();
  EXPECT_EQ(FaceOf(0), "down");
  ui.input->PushKeyUp(' ');
  ui.Frame();
  EXPECT_EQ(FaceOf(0), "up");
  EXPECT_EQ(display.kicked[0], 2);
}

// Under the ready prompt (a modal layer), neither a key nor the pad kicks; the prompt takes them.
TEST_F(KickButtonTest, NothingKicksUnderAModalLayer) {
  engine::ui::CanvasSettings modal;
  modal.order = 10;
  modal.modal = true;
  ui.AddCanvas("prompt", modal);
  ui.input->PushPadConnected(0, true);
  ui.Frame();
  ui.Key('d');
  ui.Pad(PadButton::A);
  ui.Frame();
  EXPECT_EQ(display.kicked, (std::array<int, 4>{0, 0, 0, 0}));
}

// A new match shows every face released; a key still held turns its face down again.
TEST_F(KickButtonTest, AFaceReleasedWhileItsKeyIsHeldGoesDownAgain) {
  ui.input->PushKeyDown('f');
  ui.Frame();
  display.kicks[1].ShowReleased();
  EXPECT_EQ(FaceOf(1), "up");
  ui.Frame();
  EXPECT_EQ(FaceOf(1), "down");
}

}  // namespace
