/*
 * Pins down the contract of Random: equal seeds give equal draws, RangeInt leaves out its upper
 * bound, and RangeFloat can return both ends. Seeds are fixed, so the draws repeat from run to run
 * and the statistical checks do not flicker.
 */
#include "platform/device/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedGivesTheSameDraws) {
  Random a(42), b(42), c(43);
  std::vector<int> fromA, fromB, fromC;
  for (int i = 0; i < 50; ++i) {
    fromA.push_back(a.RangeInt(0, 1000));
    fromB.push_back(b.RangeInt(0, 1000));
    fromC.push_back(c.RangeInt(0, 1000));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.RangeFloat(0, 1), b.RangeFloat(0, 1));
}

TEST(Random, RangeIntCoversEveryValueButTheUpperBound) {
  Random random(1);
  std::set<int> seen;
  // Five values are possible, so 2000 draws practically cannot miss one.
  for (int i = 0; i < 2000; ++i) {
    int value = random.RangeInt(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, EmptyRangesGiveTheLowerBound) {
  Random random(1);
  EXPECT_EQ(random.RangeInt(4, 4), 4);
  // A reversed range counts as empty too, so it must not produce a negative span.
  EXPECT_EQ(random.RangeInt(4, 1), 4);
  EXPECT_EQ(random.RangeFloat(2.5f, 2.5f), 2.5f);
}

TEST(Random, RangeIntHandlesTheWholeIntRange) {
  Random random(5);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // The span here is 4294967295, which does not fit an int; subtracting the bounds as ints would
    // overflow.
    int value = random.RangeInt(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, RangeFloatStaysInsideAndReachesBothEnds) {
  Random random(3);
  for (int i = 0; i < 5000; ++i) {
    float value = random.RangeFloat(-1.5f, 4.0f);
    ASSERT_GE(value, -1.5f);
    ASSERT_LE(value, 4.0f);
  }
  // Between two neighbouring floats every draw is one end or the other: a half-open
  // range would never give the upper one.
  const float low = 1.0f, high = std::nextafter(1.0f, 2.0f);
  int lows = 0, highs = 0;
  for (int i = 0; i < 400; ++i) {
    float value = random.RangeFloat(low, high);
    // Each comparison adds 0 or 1, so a sum of 400 proves that no draw fell elsewhere.
    lows += value == low;
    highs += value == high;
  }
  EXPECT_EQ(lows + highs, 400);
  EXPECT_GT(lows, 0);
  EXPECT_GT(highs, 0);
}

}  // namespace
}  // namespace engine
