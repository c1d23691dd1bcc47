/*
 * Checks tweens that move, scale, fade or colour a widget over time, each started by a static
 * Tween call and followed through its TweenHandle. TweenTest steps a UiTestScene by fixed frames
 * and counts completions through the options it hands out. The cases cover which clock drives a
 * tween, what stops, replaces or pauses it, and when its completion is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"

namespace engine::ui {
namespace {

using anim::Ease;
using testing::UiTestScene;

class TweenTest : public ::testing::Test {
 protected:
  // Frames of an eighth of a second add up exactly, so a tween's end falls on a frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ui.Frame(0.125);
  }
  float scale() const { return badge.transform().localScale().x; }
  // Sets only the callback, so the tween keeps the default clock, which the first test shows to be
  // unscaled.
  TweenOptions Counting() {
    TweenOptions options;
    options.onComplete = [this] { ++completed; };
    return options;
  }

  UiTestScene ui;
  Object& badge = ui.Widget("badge", {0, 0}, {100, 100});
  Image& image = badge.AddComponent<Image>();
  int completed = 0;
};

TEST_F(TweenTest, RunsOnRealTimeWhileTheGameIsFrozenAndCompletesOnceAtItsEnd) {
  ui.scene.clock().SetTimeScale(0);
  TweenHandle tween = Tween::Scale(badge, 1, 2, 0.5f, Ease::Linear, Counting());
  EXPECT_FLOAT_EQ(scale(), 1);  // the start applies at once
  Frames(3);
  // Three frames are 0.375 of 0.5 seconds, so 0.75 of the way from 1 to 2.
  EXPECT_FLOAT_EQ(scale(), 1.75f);
  EXPECT_TRUE(tween.running());
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(scale(), 2);
  EXPECT_FALSE(tween.running());
  EXPECT_EQ(completed, 1);
  Frames(4);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(scale(), 2);
}

TEST_F(TweenTest, OnScaledTimeItStandsStillWhileFrozen) {
  TweenOptions scaled;
  scaled.unscaledTime = false;
  Tween::Fade(badge, 0, 1, 0.5f, Ease::Linear, scaled);
  ui.scene.clock().SetTimeScale(0);
  // Eight frames are a full real second, twice the tween's length, yet no scaled time passes.
  Frames(8);
  EXPECT_FLOAT_EQ(image.color.a, 0);
  ui.scene.clock().SetTimeScale(0.5f);
  Frames(2);
  // Two frames at half speed are 0.125 scaled seconds, a quarter of 0.5.
  EXPECT_FLOAT_EQ(image.color.a, 0.25f);
}

TEST_F(TweenTest, EachHelperMovesItsPropertyFromItsStartWithItsEase) {
  auto& label = badge.AddComponent<Text>("7");
  badge.transform().SetLocalPosition({100, 40, 3});
  // MoveTo is given only its end: it starts from the current position and leaves z alone.
  Tween::MoveTo(badge, {-100, 0}, 1, Ease::InCubic);
  Tween::Scale(badge, Vec2(1, 2), Vec2(3, 4), 1, Ease::Linear);
  Tween::Color(badge, Color::Hex(0x000000, 0), Color::Hex(0xff0000), 1, Ease::OutCubic);
  Frames(4);
  // Half the second has passed. InCubic gives 0.125, so x is 75 and y is 35; linear scale is
  // midway; OutCubic gives 1 - 0.125 = 0.875. These fractions are exact in binary, so plain
  // equality holds.
  EXPECT_EQ(badge.transform().localPosition(), Vec3(100 - 200 * 0.125f, 40 - 40 * 0.125f, 3));
  EXPECT_EQ(badge.transform().localScale(), Vec3(2, 3, 1));
  for (const Graphic* g : {static_cast<Graphic*>(&image), static_cast<Graphic*>(&label)}) {
    EXPECT_FLOAT_EQ(g->color.r, 0.875f);
    EXPECT_FLOAT_EQ(g->color.g, 0);
    EXPECT_FLOAT_EQ(g->color.a, 0.875f);
  }
}

TEST_F(TweenTest, StopLeavesThePropertyWhereItIsWithoutCompleting) {
  TweenHandle tween = Tween::Fade(badge, 1, 0, 1, Ease::Linear, Counting());
  Frames(2);
  tween.Stop();
  Frames(8);
  // Stopped after a quarter of the way from 1 to 0. The eight frames since would have carried it
  // past its end.
  EXPECT_FLOAT_EQ(image.color.a, 0.75f);
  EXPECT_FALSE(tween.running());
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ANewTweenReplacesTheOneOnTheSamePropertyOnly) {
  // A colour tween writes alpha too, so a fade counts as the same property and replaces it. The
  // lambdas capture nothing, which lets them convert to function pointers.
  const struct {
    const char* name;
    TweenHandle (*first)(Object&, TweenOptions);
    TweenHandle (*second)(Object&);
    bool firstGoesOn;
  } cases[] = {
      {"scale, scale", [](Object& o, TweenOptions c) { return Tween::Scale(o, 1, 2, 1, Ease::Linear, c); },
       [](Object& o) { return Tween::Scale(o, 1, 0.5f, 1); }, false},
      {"colour, fade", [](Object& o, TweenOptions c) { return Tween::Color(o, Color::Black(), Color::White(), 1, Ease::Linear, c); },
       [](Object& o) { return Tween::Fade(o, 1, 0, 1); }, false},
      {"scale, move", [](Object& o, TweenOptions c) { return Tween::Scale(o, 1, 2, 1, Ease::Linear, c); },
       [](Object& o) { return Tween::MoveTo(o, {50, 50}, 1); }, true},
      {"fade, scale", [](Object& o, TweenOptions c) { return Tween::Fade(o, 1, 0, 1, Ease::Linear, c); },
       [](Object& o) { return Tween::Scale(o, 1, 0.5f, 1); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    completed = 0;
    TweenHandle first = c.first(badge, Counting());
    Frames(4);
    TweenHandle second = c.second(badge);
    // No frame has run since the second tween began, so the replacement must happen in the call
    // that starts it.
    EXPECT_EQ(first.running(), c.firstGoesOn);
    Frames(8);
    // Eight frames finish the second tween and what was left of the first. Only the first has the
    // counting callback, so the count tells whether it went on.
    EXPECT_EQ(completed, c.firstGoesOn ? 1 : 0);
    EXPECT_FALSE(second.running());
  }
  // The last case's scale ended where the second tween took it, untouched by the first.
  EXPECT_FLOAT_EQ(scale(), 0.5f);
}

TEST_F(TweenTest, ATweenDiesWithItsObject) {
  TweenHandle tween = Tween::Scale(badge, 1, 2, 1, Ease::Linear, Counting());
  Frames(1);
  ui.scene.Destroy(badge);
  // The destroyed object goes at the end of a frame, so one must run before the handle reads as
  // stopped. The handle outlives the tween, and Stop can still be called on it.
  Frames(1);
  EXPECT_FALSE(tween.running());
  tween.Stop();
  Frames(10);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ACompletionCanChainTheNextTweenOnTheSameProperty) {
  TweenOptions chain;
  // Runs while the first tween is finishing on this same property; the new one must survive that.
  // Only the second counts its completion, hence 1 at the end.
  chain.onComplete = [this] { Tween::Scale(badge, 2, 1, 0.5f, Ease::Linear, Counting()); };
  Tween::Scale(badge, 1, 2, 0.5f, Ease::Linear, chain);
  Frames(4);
  EXPECT_FLOAT_EQ(scale(), 2);
  // The second tween starts at frame four, so two frames take it halfway from 2 to 1.
  Frames(2);
  EXPECT_FLOAT_EQ(scale(), 1.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AHiddenObjectsTweenWaitsAndANoLengthTweenJumpsToItsEnd) {
  Tween::Fade(badge, 0, 1, 0.5f, Ease::Linear);
  Frames(1);
  badge.SetActive(false);
  // Enough frames to finish the fade had it kept running. It stays at 0.125 / 0.5 = 0.25, and one
  // more visible frame makes it 0.5.
  Frames(8);
  EXPECT_FLOAT_EQ(image.color.a, 0.25f);
  badge.SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(image.color.a, 0.5f);

  TweenHandle jump = Tween::Scale(badge, 1, 3, 0, Ease::OutBack, Counting());
  // The end value is there before any frame; the completion is looked for only after one.
  EXPECT_FLOAT_EQ(scale(), 3);
  Frames(1);
  EXPECT_FALSE(jump.running());
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace engine::ui
