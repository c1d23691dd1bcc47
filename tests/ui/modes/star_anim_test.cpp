// The pop-in star: 0 to 2.2 in eleven steps of 0.2 and back to 1.0 in six, one step per
// 0.015 s of real time (a frame at 60 per second), from scale 0 on every activation.
#include "ui/modes/StarAnim.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace {

class StarAnimTest : public ::testing::TestWithParam<float> {
 protected:
  StarAnimTest() {
    scene.clock().SetTimeScale(GetParam());
    holder.SetActive(false);
    holder.AddComponent<StarAnim>().star = &star;
  }
  float Scale() const { return star.transform().localScale().x; }
  // The scale after each of the next `frames` frames.
  std::vector<float> Frames(int frames) {
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
      scene.RunFrame(1.0 / 60);
      seen.push_back(Scale());
    }
    return seen;
  }

  engine::Scene scene;
  engine::Object& holder = scene.CreateObject("popStar");
  engine::Object& star = scene.CreateObject("star", &holder);
};

const std::vector<float> kPop = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f,
                                 2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 1.0f, 1.0f};

TEST_P(StarAnimTest, ActivatingPopsTheStarFromNothingPastFullSizeAndBack) {
  star.transform().SetLocalScale({1, 1, 1});
  holder.SetActive(true);
  EXPECT_EQ(Scale(), 0);
  const std::vector<float> seen = Frames(static_cast<int>(kPop.size()));
  for (size_t i = 0; i < kPop.size(); ++i) EXPECT_NEAR(seen[i], kPop[i], 1e-5f) << "frame " << i + 1;
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_P(StarAnimTest, ASecondActivationInQuickSuccessionStartsAgainFromNothingAndEndsAtFullSize) {
  holder.SetActive(true);
  Frames(4);
  holder.SetActive(false);
  Frames(2);
  holder.SetActive(true);
  EXPECT_EQ(Scale(), 0);
  const std::vector<float> seen = Frames(static_cast<int>(kPop.size()));
  for (size_t i = 0; i < kPop.size(); ++i) EXPECT_NEAR(seen[i], kPop[i], 1e-5f) << "frame " << i + 1;
  EXPECT_EQ(Scale(), 1.0f);
}

// Stars pop on the frozen end of a match too: the time scale does not hold them.
INSTANTIATE_TEST_SUITE_P(TimeScale, StarAnimTest, ::testing::Values(1.0f, 0.0f));

}  // namespace
