#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
      {"property": "rotation", "keys": [[0, 0], [1, 360]]}]}
  ]})"), error);
  EXPECT_TRUE(controller) << error;
  return std::make_shared<const AnimatorController>(*controller);
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    label = &ui.scene.CreateObject("label", &cell).AddComponent<Image>();
  }
  float x() const { return cell.transform().localPosition().x; }

  UiTestScene ui;
  Object& cell = ui.Widget("cell", {0, 0}, {100, 100});
  Animator& animator = cell.AddComponent<Animator>(Controller());
  Image* label = nullptr;
};

TEST_F(AnimatorTest, PlayAtNormalisedTimeWithSpeedZeroHoldsThatPose) {
  ASSERT_TRUE(animator.Play("scroll", -1, 0.25f));
  animator.SetSpeed(0);
  EXPECT_FLOAT_EQ(x(), -150);
  EXPECT_FLOAT_EQ(cell.transform().localScale().x, 0.75f);
  EXPECT_FLOAT_EQ(label->color.a, 0.25f);
  for (int i = 0; i < 30; ++i) ui.Frame();
  EXPECT_FLOAT_EQ(x(), -150);
  ASSERT_TRUE(animator.Play(Animator::StringToHash("scroll"), 0, 1.0f));
  EXPECT_FLOAT_EQ(x(), 300);
}

TEST_F(AnimatorTest, TimeAdvancesBySpeedOverTheStateLengthAndOnceStatesHoldTheEnd) {
  animator.Play("scroll");
  animator.SetSpeed(2);
  for (int i = 0; i < 30; ++i) ui.Frame(1.0 / 60);  // 0.5 s at speed 2 = half of 2 s
  EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(x(), 0, 1e-2f);
  for (int i = 0; i < 60; ++i) ui.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(x(), 300);
}

TEST_F(AnimatorTest, LoopingStatesWrapAndRunOnRealTimeWhileFrozen) {
  animator.Play("spin");
  ui.scene.clock().SetTimeScale(0);
  for (int i = 0; i < 75; ++i) ui.Frame(1.0 / 60);  // 1.25 passes
  EXPECT_NEAR(cell.transform().localRotation(), 90, 0.05f);

  auto& scaled = ui.Widget("scaled", {0, 0}, {10, 10}).AddComponent<Animator>(Controller(), AnimatorSettings{false});
  scaled.Play("spin");
  for (int i = 0; i < 10; ++i) ui.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(scaled.normalizedTime(), 0);
}

TEST_F(AnimatorTest, UnknownStatesChangeNothing) {
  animator.Play("scroll", 0, 0.5f);
  EXPECT_FALSE(animator.Play("missing", 0, 1.0f));
  EXPECT_EQ(animator.currentState(), "scroll");
  EXPECT_NEAR(x(), 0, 1e-3f);
}

TEST(AnimatorControllerJson, ReportsTheStateAndTheRule) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  const Case cases[] = {
      {R"({"states": [{"name": "a", "tracks": [{"property": "colour", "keys": [[0, 1]]}]}]})", "colour"},
      {R"({"states": [{"name": "b", "tracks": [{"property": "x", "keys": [[0]]}]}]})", "state \"b\""},
      {R"({"states": [{"name": "c", "length": 0}]})", "length"},
      {R"({"states": [{"length": 1}]})", "animator data"},
      {R"({"clips": []})", "states"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(c.json), error)) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine::ui
