#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/anim/KeyframeCurve.h"

namespace engine::anim {
namespace {

TEST(KeyframeCurve, HoldsTheEndsAndNeverReadsPastThem) {
  // Out of order on purpose, with a jump (two keys at t = 2).
  const KeyframeCurve curve({{2, 10}, {0, 0}, {2, 20}, {3, 30}});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float time, value;
  } cases[] = {{-1, 0}, {0, 0}, {1, 5}, {2.5f, 25}, {3, 30}, {99, 30}, {nan, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
}

}  // namespace
}  // namespace engine::anim
