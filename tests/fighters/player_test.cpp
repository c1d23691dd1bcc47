#include <gtest/gtest.h>

#include <vector>

#include "FighterRig.h"

using namespace engine;

namespace {

struct RestCase {
  const char* name;
  bool isLeft;
  float headAngle;
  float rest;
};

void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class RestAngleTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestAngleTest, TheLegControlAimsTheHipAtTheRestAngleOfTheHeadsTilt) {
  const RestCase c = GetParam();
  FighterRig rig(c.isLeft);
  rig.ai->SetEnabled(false);
  rig.head->transform().SetRotation(c.headAngle);
  rig.player->temp = c.rest + 90;  // far from rest: the motor must drive
  rig.player->CalAngle();
  EXPECT_FLOAT_EQ(rig.player->RestAngle(c.headAngle), c.rest);
  EXPECT_FLOAT_EQ(rig.hip->limits().lower, c.rest);
  EXPECT_FLOAT_EQ(rig.hip->limits().upper, c.rest);
  EXPECT_TRUE(rig.hip->useMotor());
}

INSTANTIATE_TEST_SUITE_P(UprightAndTurned, RestAngleTest,
                         ::testing::Values(RestCase{"right_upright", false, 0, -43}, RestCase{"left_upright", true, 0, 43},
                                           RestCase{"right_turned", false, 200, 117},
                                           RestCase{"left_turned", true, 200, -157}),
                         ::testing::PrintToStringParamName());

TEST(WrapTest, BringsAnglesIntoTheHalfOpenTurnAroundZero) {
  EXPECT_FLOAT_EQ(Player::Wrap(180), 180);
  EXPECT_FLOAT_EQ(Player::Wrap(181), -179);
  EXPECT_FLOAT_EQ(Player::Wrap(-180), -180);
  EXPECT_FLOAT_EQ(Player::Wrap(-317), 43);
  EXPECT_FLOAT_EQ(Player::Wrap(900), 180);
}

struct BandCase {
  const char* name;
  float tempFromRest;
  bool drives;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class DeadBandTest : public ::testing::TestWithParam<BandCase> {};

// A right fighter, upright: rest -43. Inside the band (open at both ends) the motor goes off
// and the limits stay; on or beyond its edge the motor drives again.
TEST_P(DeadBandTest, TheMotorSwitchesOffOnlyStrictlyInsideTheBand) {
  FighterRig rig(false);
  rig.hip->SetUseMotor(true);
  rig.hip->SetLimits({5, 5});
  rig.player->temp = -43 + GetParam().tempFromRest;
  rig.player->CalAngle();
  EXPECT_EQ(rig.hip->useMotor(), GetParam().drives);
  EXPECT_FLOAT_EQ(rig.hip->limits().lower, GetParam().drives ? -43 : 5);
}

INSTANTIATE_TEST_SUITE_P(Edges, DeadBandTest,
                         ::testing::Values(BandCase{"at_rest", 0, false}, BandCase{"just_above", 0.99f, false},
                                           BandCase{"just_below", -0.99f, false}, BandCase{"upper_edge", 1, true},
                                           BandCase{"lower_edge", -1, true}, BandCase{"far_off", 30, true}),
                         ::testing::PrintToStringParamName());

TEST(MotorDirectionTest, RunsUpWhenTheRestIsBelowTheLastSampleAndDownOtherwise) {
  FighterRig rig(false);
  rig.player->temp = 10;  // above -43
  rig.player->CalAngle();
  EXPECT_FLOAT_EQ(rig.hip->motor().motorSpeed, 1000);
  EXPECT_FLOAT_EQ(rig.hip->motor().maxMotorTorque, 110);
  rig.player->temp = -90;  // below -43
  rig.player->CalAngle();
  EXPECT_FLOAT_EQ(rig.hip->motor().motorSpeed, -1000);
}

TEST(MotorDirectionTest, SamplesTheLegsWorldAngleWrappedAfterDriving) {
  FighterRig rig(false);
  rig.player->leg->transform().SetRotation(300);
  rig.player->temp = 10;
  rig.player->CalAngle();
  EXPECT_FLOAT_EQ(rig.player->temp, -60);
}

TEST(FighterStartTest, TakesTheLegsUnwrappedWorldAngleAndClearsTheTrigger) {
  FighterRig rig(false);
  rig.player->leg->transform().SetRotation(-43);
  rig.player->isTrigger = true;
  rig.ai->SetEnabled(false);
  rig.player->SetEnabled(false);  // keep the leg control out of the way, see Start alone
  rig.player->SetEnabled(true);
  rig.scene.RunFrame(0);  // Start, then the first leg control
  EXPECT_FALSE(rig.player->isTrigger);
  // Start read 317; the first leg control drove (317 is far from -43) and then sampled -43.
  EXPECT_TRUE(rig.hip->useMotor());
  EXPECT_NEAR(rig.player->temp, -43, 1e-3);
}

// Kicks from a component that runs after the Player in the frame, as the drivers do.
class Kicker : public Component {
 public:
  Handle<Player> player;
  std::vector<int64_t> kickFrames;

 protected:
  void Update() override {
    for (int64_t f : kickFrames)
      if (f == scene().clock().frameCount() && player) player->AddForce();
  }
};

class KickTest : public ::testing::Test {
 protected:
  KickTest() {
    rig.ai->SetEnabled(false);
    kicker = &rig.head->AddComponent<Kicker>();
    kicker->player = rig.player;
  }
  FighterRig rig{true};
  Kicker* kicker = nullptr;
};

TEST_F(KickTest, AKickReleasesTheHipForItsFrameAndTheNext) {
  kicker->kickFrames = {3};
  rig.Frames(3);
  EXPECT_TRUE(rig.player->isShot);
  EXPECT_FALSE(rig.hip->useLimits());
  EXPECT_FALSE(rig.hip->useMotor());
  rig.player->temp = 0;  // far from rest 43: any leg control would switch the motor on
  rig.Frames(1);         // the leg control is skipped, then the release ends
  EXPECT_FALSE(rig.player->isShot);
  EXPECT_TRUE(rig.hip->useLimits());
  EXPECT_FALSE(rig.hip->useMotor());
  rig.Frames(1);
  EXPECT_TRUE(rig.hip->useMotor());
}

TEST_F(KickTest, AKickPushesTheFootAtTheKickPointWithAForceForOneStep) {
  const float mass = rig.footBody->mass();
  kicker->kickFrames = {2};
  rig.Frames(3);  // kicked in frame 2, pushed by the step of frame 3
  EXPECT_NEAR(rig.footBody->velocity().y, 60 / mass / 60, 1e-4);
  EXPECT_GT(rig.footBody->angularVelocity(), 0);  // pushed up right of its centre
  const Vec2 v = rig.footBody->velocity();
  rig.Frames(5);
  EXPECT_NEAR(rig.footBody->velocity().y, v.y, 1e-5);
}

TEST_F(KickTest, OverlappingKicksEachPushAndEachEndTheirOwnRelease) {
  kicker->kickFrames = {2, 3};
  rig.Frames(2);
  EXPECT_EQ(rig.scene.routines().count(), 1u);
  rig.Frames(1);
  // The first release ended after the second kick began: limits on, isShot cleared,
  // while the second release still waits for its frame.
  EXPECT_FALSE(rig.player->isShot);
  EXPECT_TRUE(rig.hip->useLimits());
  EXPECT_EQ(rig.scene.routines().count(), 1u);
  const float afterFirst = rig.footBody->velocity().y;
  EXPECT_GT(afterFirst, 0);
  rig.Frames(1);
  EXPECT_EQ(rig.scene.routines().count(), 0u);
  EXPECT_NEAR(rig.footBody->velocity().y, 2 * afterFirst, 1e-4);
}

TEST_F(KickTest, AKickWithoutAFootStillReleasesAndAGoneFighterIgnoresKicks) {
  rig.scene.Destroy(rig.player->foot->object());
  rig.Frames(1);
  rig.player->AddForce();
  EXPECT_TRUE(rig.player->isShot);
  rig.Frames(1);
  EXPECT_FALSE(rig.player->isShot);

  Handle<Player> gone = rig.player;
  rig.scene.Destroy(rig.head->parent());
  rig.Frames(1);
  EXPECT_FALSE(gone);
  rig.Frames(2);  // the kicker's handle reads empty: nothing happens
}

}  // namespace
