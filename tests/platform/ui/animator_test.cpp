/*
 * Plays keyframed states on a widget in an offscreen scene and reads back the pose they leave on
 * it and on its label child. One JSON controller supplies the states: a scroll and a pop that stop
 * at their ends, and a spin that loops. The tests call Play, step time by running frames, and
 * compare transform, colour and normalised time with values worked out from the keys. A derived
 * fixture also records end events, and the final test checks the error text for malformed
 * controller data.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/Animator.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

std::shared_ptr<const AnimatorController> Controller() {
  std::string error;
  auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({"states": [
    {"name": "scroll", "length": 2, "tracks": [
      {"property": "x", "keys": [[0, -300], [1, 0], [2, 300]]},
      {"property": "scale", "keys": [[0, 0.5], [1, 1], [2, 0.5]]},
      {"path": "label", "property": "alpha", "keys": [[0, 0], [2, 1]]}]},
    {"name": "spin", "length": 1, "loop": true, "tracks": [
      {"property": "rotation", "keys": [[0, 0], [1, 360]]}]},
    {"name": "pop", "length": 0.5, "tracks": [
      {"property": "scale", "keys": [[0, 0, "outBack"], [0.5, 1]]},
      {"path": "label", "property": "color", "keys": [[0, "#ffffff00"], [0.5, "#ffd23f"]]},
      {"path": "label", "property": "sprite", "keys": [[0, "star.svg"]]}]}
  ]})"), error);
  EXPECT_TRUE(controller) << error;
  return std::make_shared<const AnimatorController>(*controller);
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Runs after the member initialisers, so the label joins a cell that already has its animator.
  // Its name must stay "label", the path that the alpha, colour and sprite tracks use.
  AnimatorTest() {
    label = &ui.scene.CreateObject("label", &cell).AddComponent<Image>();
  }
  float x() const { return cell.transform().localPosition().x; }

  UiTestScene ui;
  // Members initialise in declaration order: the scene, then the cell made in it, then the
  // animator on the cell. Reordering them would use a reference before it is bound.
  Object& cell = ui.Widget("cell", {0, 0}, {100, 100});
  Animator& animator = cell.AddComponent<Animator>(Controller());
  Image* label = nullptr;
};

TEST_F(AnimatorTest, PlayAtNormalisedTimeWithSpeedZeroHoldsThatPose) {
  // 0.25 of the 2 s state is 0.5 s, half way between the first two keys: x is -150 and scale 0.75.
  // The label's alpha runs across the whole state, so it is 0.25. No frame has run yet, so Play
  // itself must apply the pose.
  ASSERT_TRUE(animator.Play("scroll", -1, 0.25f));
  animator.SetSpeed(0);
  EXPECT_FLOAT_EQ(x(), -150);
  EXPECT_FLOAT_EQ(cell.transform().localScale().x, 0.75f);
  EXPECT_FLOAT_EQ(label->color.a, 0.25f);
  for (int i = 0; i < 30; ++i) ui.Frame();
  EXPECT_FLOAT_EQ(x(), -150);
  // The hash of a name selects the same state as the name does. Time 1.0 lands on the last key
  // instead of wrapping to the first.
  ASSERT_TRUE(animator.Play(Animator::StringToHash("scroll"), 0, 1.0f));
  EXPECT_FLOAT_EQ(x(), 300);
}

TEST_F(AnimatorTest, TimeAdvancesBySpeedOverTheStateLengthAndOnceStatesHoldTheEnd) {
  animator.Play("scroll");
  animator.SetSpeed(2);
  for (int i = 0; i < 30; ++i) ui.Frame(1.0 / 60);  // 0.5 s at speed 2 = half of 2 s
  EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(x(), 0, 1e-2f);
  // Another second at speed 2 is 2 s of state time with only 1 s left, so x must stay on the last
  // key.
  for (int i = 0; i < 60; ++i) ui.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(x(), 300);
}

TEST_F(AnimatorTest, LoopingStatesWrapAndRunOnRealTimeWhileFrozen) {
  animator.Play("spin");
  ui.scene.clock().SetTimeScale(0);
  // Default settings ignore the zero time scale. 75 frames are 1.25 s of a 1 s loop, so a quarter
  // turn, 90 degrees, remains after wrapping.
  for (int i = 0; i < 75; ++i) ui.Frame(1.0 / 60);  // 1.25 passes
  EXPECT_NEAR(cell.transform().localRotation(), 90, 0.05f);

  // The false setting ties this animator to the scaled clock, which stands still, so ten frames
  // leave it at its start.
  auto& scaled = ui.Widget("scaled", {0, 0}, {10, 10}).AddComponent<Animator>(Controller(), AnimatorSettings{false, ""});
  scaled.Play("spin");
  for (int i = 0; i < 10; ++i) ui.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(scaled.normalizedTime(), 0);
}

TEST(AnimatorOnEnable, AStatePlayedOnEnableStartsOverEachTimeTheObjectIsShown) {
  UiTestScene ui;
  Object& picture = ui.Widget("picture", {0, 0}, {100, 100});
  // Hidden before the animator is added, so the first enable happens at the SetActive(true) below
  // and not during setup.
  picture.SetActive(false);
  AnimatorSettings settings;
  settings.playOnEnable = "pop";
  Animator& animator = picture.AddComponent<Animator>(Controller(), settings);
  for (int i = 0; i < 10; ++i) ui.Frame();
  EXPECT_EQ(animator.currentState(), "");  // nothing plays while hidden
  picture.SetActive(true);
  EXPECT_EQ(animator.currentState(), "pop");
  EXPECT_FLOAT_EQ(picture.transform().localScale().x, 0);  // posed at its start at once
  for (int i = 0; i < 60; ++i) ui.Frame();
  EXPECT_FLOAT_EQ(picture.transform().localScale().x, 1);
  // One hide and show must rewind a state that has already finished, with no frame in between.
  picture.SetActive(false);
  picture.SetActive(true);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
  EXPECT_FLOAT_EQ(picture.transform().localScale().x, 0);
}

TEST_F(AnimatorTest, UnknownStatesChangeNothing) {
  animator.Play("scroll", 0, 0.5f);
  // A failed Play must leave both the current state and its time alone. Half of scroll is the 1 s
  // key, where x is 0.
  EXPECT_FALSE(animator.Play("missing", 0, 1.0f));
  EXPECT_EQ(animator.currentState(), "scroll");
  EXPECT_NEAR(x(), 0, 1e-3f);
}

TEST_F(AnimatorTest, AStateMixesNumberColourAndSpriteTracks) {
  // Half of the 0.5 s state is 0.25 s, midway between the scale keys 0 and 1, so the scale equals
  // the eased value itself.
  animator.Play("pop", 0, 0.5f);
  EXPECT_NEAR(cell.transform().localScale().x, anim::Evaluate(anim::Ease::OutBack, 0.5f), 1e-6f);
  EXPECT_GT(cell.transform().localScale().x, 1);  // half way, a pop has passed its size
  EXPECT_NEAR(label->color.a, 0.5f, 1e-5f);
  // Green goes from ff to d2, so half way it is 1 - 0.5 * (1 - 210/255), about 0.912.
  EXPECT_NEAR(label->color.g, 1 - 0.5f * (1 - 0xd2 / 255.0f), 1e-5f);
  EXPECT_EQ(label->sprite(), nullptr);  // no SpriteCache in this scene: the swap is skipped
}

class AnimatorEnd : public AnimatorTest {
 protected:
  AnimatorEnd() {
    animator.onStateEnd.AddListener([this](const std::string& state) { ended.push_back(state); });
  }
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest whole frame, so a product just under an integer loses none:
    // 0.45 s gives 27 frames and 0.1 s gives 6.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) ui.Frame(1.0 / 60);
  }
  std::vector<std::string> ended;
};

TEST_F(AnimatorEnd, AOnceStateEndsOnceAndAgainWhenPlayedAnew) {
  animator.Play("pop");
  // 27 frames stop short of the 30 that pop lasts; the next 6 carry it past the end.
  Seconds(0.45);
  EXPECT_TRUE(ended.empty());
  Seconds(0.1);
  EXPECT_EQ(ended, std::vector<std::string>{"pop"});
  Seconds(2);  // resting at its end
  animator.Play("pop");  // still playing: goes on at its end
  Seconds(1);
  EXPECT_EQ(ended.size(), 1u);
  // An explicit start time rewinds even the state that is current, so its end is reported a second
  // time.
  animator.Play("pop", 0, 0.0f);
  Seconds(0.6);
  EXPECT_EQ(ended, (std::vector<std::string>{"pop", "pop"}));
}

TEST_F(AnimatorEnd, LoopsAndStatesPosedAtSpeedZeroNeverEnd) {
  animator.Play("spin");
  Seconds(2.5);
  animator.SetSpeed(0);
  // Posing at or beyond the end is not reaching it by playing, so 1.0 and 1.5 must stay silent
  // too.
  for (float t : {0.5f, 0.99f, 1.0f, 1.5f}) {
    animator.Play("pop", 0, t);
    Seconds(0.1);
  }
  animator.SetSpeed(-1);
  Seconds(1);
  EXPECT_TRUE(ended.empty());
}

TEST_F(AnimatorEnd, AHandlerCanPlayTheNextStateAndTheLayersEndApart) {
  // Added after the fixture's listener. It starts another state from inside the end event, which
  // the animator must tolerate while it is still updating.
  animator.onStateEnd.AddListener([this](const std::string& state) {
    if (state == "pop") animator.Play("spin");
  });
  // Scroll runs on layer 1 beside pop. Pop ends at 0.5 s and gives way to a loop; scroll ends at 2
  // s, within the 2.1 s run here.
  animator.Play("scroll", 1);
  animator.Play("pop");
  Seconds(0.6);
  EXPECT_EQ(animator.currentState(), "spin");
  Seconds(1.5);
  EXPECT_EQ(ended, (std::vector<std::string>{"pop", "scroll"}));
}

TEST(AnimatorControllerJson, ReportsTheStateAndTheRule) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // Every entry breaks one rule and names a fragment the error must contain, so the message has to
  // lead an author to the faulty state, track or key.
  const Case cases[] = {
      {R"({"states": [{"name": "a", "tracks": [{"property": "colour", "keys": [[0, 1]]}]}]})", "colour"},
      {R"({"states": [{"name": "b", "tracks": [{"property": "x", "keys": [[0]]}]}]})", "state \"b\""},
      {R"({"states": [{"name": "c", "length": 0}]})", "length"},
      {R"({"states": [{"length": 1}]})", "animator data"},
      {R"({"clips": []})", "states"},
      {R"({"states": [{"name": "d", "tracks": [{"path": "icon", "property": "color", "keys": [[0, "#12"]]}]}]})",
       "state \"d\": track \"icon.color\": key [0,\"#12\"]: the colour must be"},
      {R"({"states": [{"name": "e", "tracks": [{"property": "sprite", "keys": [[0, 3]]}]}]})",
       "state \"e\": track \"sprite\": key [0,3]: the art path must be"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(c.json), error)) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine::ui
