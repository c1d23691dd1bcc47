/*
 * Checks the squash a button shows while held and its spring back on release, plus the change of
 * sprite that goes with it. The fixture adds the feedback component to a button with an uneven
 * rest scale, and the tests send pointer events and step frames before reading scale and sprite.
 * The pressed sprite depends on a SpriteCache set as a scene service, so tests that expect it
 * register one before pressing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "UiTestScene.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/PressFeedback.h"
#include "support/TemporaryDirectory.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;
using Kind = PointerEvent::Kind;

class PressFeedbackTest : public ::testing::Test {
 protected:
  PressFeedbackTest() {
    for (const char* name : {"face.svg", "pressed.svg"})
      std::ofstream(art / name) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)";
    // An uneven rest scale other than 1 shows that the squash multiplies it: held, 2 becomes 1.84
    // and 1.5 becomes 1.38.
    button.transform().SetLocalScale({2, 1.5f, 1});
    button.SetFace(sprites.Load("face.svg"));
    button.object().AddComponent<PressFeedback>(PressFeedbackSettings{.pressedSprite = "pressed.svg"});
  }
  // Steps whole frames at 60 per second; the 0.5 rounds to the nearest, so 0.03 seconds (1.8
  // frames) runs two.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) ui.Frame(1.0 / 60);
  }
  Vec3 scale() const { return button.transform().localScale(); }
  void Press() {
    ui.Pointer(Kind::Down, {0, 0});
    ui.Frame();
  }
  void Release() {
    ui.Pointer(Kind::Up, {0, 0});
    ui.Frame();
  }

  testing_support::TemporaryDirectory art;
  SpriteCache sprites{SpriteCacheSettings{art.path().string()}};
  UiTestScene ui;
  Button& button = ui.AddButton("play", {0, 0}, {200, 100});
};

TEST_F(PressFeedbackTest, SquashesWhileHeldAndSpringsBackPastItsScaleOnRelease) {
  ui.scene.clock().SetTimeScale(0);  // interface feedback still moves while the game is frozen
  Press();
  Seconds(0.2);
  EXPECT_NEAR(scale().x, 2 * 0.92f, 1e-5f);
  EXPECT_NEAR(scale().y, 1.5f * 0.92f, 1e-5f);
  Release();
  float highest = 0;
  for (int i = 0; i < 30; ++i, ui.Frame()) highest = std::max(highest, scale().x);
  EXPECT_GT(highest, 2.01f);  // a little overshoot
  EXPECT_LT(highest, 2.05f);
  // Exact equality: the spring must end on the rest scale itself, with no error left to add up
  // over many presses.
  EXPECT_EQ(scale(), Vec3(2, 1.5f, 1));
}

TEST_F(PressFeedbackTest, APressDuringTheSpringBackStillReturnsToTheRestScale) {
  Press();
  Seconds(0.1);
  Release();
  Seconds(0.15);  // on its way back, past the rest scale
  // Makes sure the second press really starts away from the rest scale; a press that took the
  // current scale as its rest would end too large.
  ASSERT_GT(scale().x, 2);
  Press();
  Seconds(0.2);
  EXPECT_NEAR(scale().x, 2 * 0.92f, 1e-5f);
  Release();
  Seconds(0.5);
  EXPECT_EQ(scale(), Vec3(2, 1.5f, 1));
}

TEST_F(PressFeedbackTest, AButtonHiddenMidPressShowsUpAtItsScaleAndFace) {
  ui.scene.SetService<SpriteCache>(&sprites);
  Press();
  Seconds(0.03);  // half way down
  ASSERT_EQ(button.image()->sprite(), sprites.Load("pressed.svg"));
  button.object().SetActive(false);
  Seconds(0.5);
  button.object().SetActive(true);
  EXPECT_EQ(scale(), Vec3(2, 1.5f, 1));
  EXPECT_EQ(button.image()->sprite(), sprites.Load("face.svg"));
  // Hiding has already cut the press short, so this late release must leave the button at rest.
  Release();
  Seconds(0.5);
  EXPECT_EQ(scale(), Vec3(2, 1.5f, 1));
}

TEST_F(PressFeedbackTest, ThePressedFaceShowsWhileHeldAndNeedsASpriteCache) {
  Press();
  EXPECT_EQ(button.image()->sprite(), sprites.Load("face.svg"));  // no SpriteCache: the face stays
  Release();
  ui.scene.SetService<SpriteCache>(&sprites);
  Press();
  EXPECT_EQ(button.image()->sprite(), sprites.Load("pressed.svg"));
  Release();
  EXPECT_EQ(button.image()->sprite(), sprites.Load("face.svg"));
}

TEST(PressFeedbackSetUp, WithoutAButtonItSaysSoAndStaysIdle) {
  UiTestScene ui;
  ::testing::internal::CaptureStderr();
  ui.Widget("panel", {0, 0}, {100, 100}).AddComponent<PressFeedback>();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Canvas/panel: no button"), std::string::npos) << said;
}

}  // namespace
}  // namespace engine::ui
