#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/anim/Ease.h"

namespace engine::anim {
namespace {

constexpr Ease kAll[] = {Ease::Linear, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
                         Ease::InBack, Ease::OutBack, Ease::OutElastic};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndHoldsOutsideTheMove) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Ease ease : kAll) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1);
    EXPECT_FLOAT_EQ(Evaluate(ease, -0.5f), 0);
    EXPECT_FLOAT_EQ(Evaluate(ease, 3), 1);
    EXPECT_FLOAT_EQ(Evaluate(ease, nan), 0);
  }
}

TEST(Ease, TheCubicFamilyKeepsItsShape) {
  const struct {
    Ease ease;
    float t, value;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.5f, 0.5f}, {Ease::InOutCubic, 0.75f, 0.9375f},
  };
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

// The lowest and highest value over the move, and where the highest one is.
struct Range {
  float low = 0, high = 0, highAt = 0;
};
Range Sample(Ease ease) {
  Range range;
  for (int i = 0; i <= 1000; ++i) {
    const float t = i / 1000.0f, v = Evaluate(ease, t);
    range.low = std::min(range.low, v);
    if (v > range.high) range = {range.low, v, t};
  }
  return range;
}

TEST(Ease, BackAndElasticOvershootOnTheirSideOnly) {
  const struct {
    Ease ease;
    float lowest, highest;  // bounds of the overshoot: a value past them is a wrong shape
    float peakFrom, peakTo;
  } cases[] = {
      {Ease::Linear, 0, 1, 0.99f, 1},
      {Ease::OutCubic, 0, 1, 0.99f, 1},
      {Ease::InBack, -0.1f, 1, 0.99f, 1},        // pulls back about 10 % first
      {Ease::OutBack, 0, 1.1f, 0.5f, 0.8f},       // passes the end by about 10 %, then settles
      {Ease::OutElastic, 0, 1.37f, 0.05f, 0.3f},  // springs far past early, then wobbles in
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    const Range range = Sample(c.ease);
    EXPECT_NEAR(range.low, c.lowest, 0.01f);
    EXPECT_NEAR(range.high, c.highest, 0.01f);
    EXPECT_GE(range.highAt, c.peakFrom);
    EXPECT_LE(range.highAt, c.peakTo);
  }
  // The wobble has died down well before the end.
  for (float t = 0.7f; t < 1; t += 0.01f) EXPECT_NEAR(Evaluate(Ease::OutElastic, t), 1, 0.01f) << t;
}

TEST(Ease, ContentNamesTheEases) {
  EXPECT_EQ(EaseFromName("outBack"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("inOutCubic"), Ease::InOutCubic);
  EXPECT_EQ(EaseFromName("OutBack"), std::nullopt);
  EXPECT_NE(EaseNames().find("outElastic"), std::string::npos);
}

}  // namespace
}  // namespace engine::anim
