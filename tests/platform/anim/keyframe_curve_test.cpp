/*
 * Samples keyframe curves at chosen times and compares the results with values worked out by hand.
 * Curves come from a key list or from JSON, and both routes end in Evaluate.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

#include "platform/anim/KeyframeCurve.h"

namespace engine::anim {
namespace {

TEST(KeyframeCurve, HoldsTheEndsAndNeverReadsPastThem) {
  // Out of order on purpose, with a jump (two keys at t = 2).
  const KeyframeCurve curve({{2, 10}, {0, 0}, {2, 20}, {3, 30}});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // At 1 the curve is halfway from 0 to 10, so 5. At 2.5 it starts from the later-listed key at t
  // = 2, halfway from 20 to 30, so 25. NaN reads as the first key's value.
  const struct {
    float time, value;
  } cases[] = {{-1, 0}, {0, 0}, {1, 5}, {2.5f, 25}, {3, 30}, {99, 30}, {nan, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
}

TEST(KeyframeCurve, AKeysEaseShapesTheSegmentAfterItOnly) {
  const KeyframeCurve curve({{0, 0, Ease::InCubic}, {1, 10}, {2, 0, Ease::OutBack}});
  // InCubic gives 0.125 at the middle, times 10 is 1.25. The second segment is linear, and the
  // last key's OutBack has no segment to shape.
  const struct {
    float time, value;
  } cases[] = {{0.5f, 1.25f}, {1, 10}, {1.5f, 5}, {2, 0}, {3, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
}

TEST(KeyframeCurveJson, KeysMayNameTheirEase) {
  KeyframeCurve curve;
  std::string error;
  ASSERT_TRUE(KeyframeCurve::FromJson(nlohmann::json::parse(R"([[0, 0, "inCubic"], [1, 10], [2, 0]])"), curve, error))
      << error;
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.25f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 5);
}

}  // namespace
}  // namespace engine::anim
