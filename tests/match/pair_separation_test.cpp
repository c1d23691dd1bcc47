// Rumble pairs put up closer than a pair is wide pass through each other instead of being thrown
// apart at the first step, but only until they come clear; from then on they meet.
#include <gtest/gtest.h>

#include <vector>

#include "ModeMatchFixture.h"
#include "match/PairSeparation.h"

namespace {

class PairSeparationTest : public ModeMatchFixture {
 protected:
  void SetUp() override {
    testing_support::Install<testing_support::FakeRumbleScreens>(match().screens.rumble);
    match().gameMode = GameMode::Rumble;
  }
  PairSeparation& separation() { return *match().object().GetComponent<PairSeparation>(); }
  // Where each pair's tracked body stands across the arena.
  std::vector<float> Places() {
    std::vector<float> xs;
    for (size_t i = 0; i < match().p.size(); ++i) xs.push_back(pair(i).obj->transform().position().x);
    return xs;
  }
};

TEST_F(PairSeparationTest, OverlappingPairsStartWithoutAThrowAndMeetOnceClear) {
  // Every computer team in the player's place: the most crowded start there can be.
  match().rumbleSettings.startSpan = 0;
  GameManager::ins->SetRumbleMap(6);
  match().StartRumble();
  StopTheComputers();
  engine::Time::SetTimeScale(1);
  const size_t pairs = match().p.size();
  ASSERT_GE(pairs, 3u);
  for (size_t a = 0; a < pairs; ++a)
    for (size_t b = a + 1; b < pairs; ++b) EXPECT_TRUE(separation().Passing(a, b)) << a << " " << b;

  const std::vector<float> start = Places();
  game.Frames(20);
  const std::vector<float> now = Places();
  for (size_t i = 0; i < pairs; ++i) EXPECT_NEAR(now[i], start[i], 0.1f) << "standing in one another, pair " << i << " was pushed away";
  EXPECT_TRUE(separation().Passing(0, 1));

  // Carried clear of the others, a pair meets them from then on; the rest still pass.
  engine::Transform& far = pair(0).transform();
  far.SetPosition(far.position() + engine::Vec3(4, 0, 0));
  game.Frames(2);
  for (size_t b = 1; b < pairs; ++b) EXPECT_FALSE(separation().Passing(0, b)) << b;
  EXPECT_TRUE(separation().Passing(1, 2));
}

}  // namespace
