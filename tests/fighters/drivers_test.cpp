/*
 * Tests the two drivers that make a fighter kick: GetInput from a key and AI from a timer. Both
 * are watched through the player's isShot flag after whole frames of a FighterRig, with the other
 * driver switched off where its kicks could confuse the result. Expected kicks are frame numbers
 * at 60 frames a second, so a wait of 0.5 s spans 30 frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FighterRig.h"

using namespace engine;

namespace {

struct KeyCase {
  const char* name;
  Platform platform;
  bool isLeft;
  KeyCode key;
  bool kicks;
};

// GoogleTest builds the test names from this output, so each name must be unique and hold only
// letters, digits and underscores.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class GetInputTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GetInputTest, KicksOnItsOwnKeyOnTheDevelopmentDesktopOnly) {
  const KeyCase c = GetParam();
  FighterRig rig(c.isLeft, c.platform);
  rig.ai->SetEnabled(false);
  // Lets the components start before the key goes down.
  rig.Frames(1);
  rig.input.PushKeyDown(c.key);
  rig.Frames(1);
  EXPECT_EQ(rig.player->isShot, c.kicks);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GetInputTest,
    ::testing::Values(KeyCase{"desktop_left_a", Platform::DevelopmentDesktop, true, 'a', true},
                      KeyCase{"desktop_left_l", Platform::DevelopmentDesktop, true, 'l', false},
                      KeyCase{"desktop_right_l", Platform::DevelopmentDesktop, false, 'l', true},
                      KeyCase{"desktop_right_a", Platform::DevelopmentDesktop, false, 'a', false},
                      KeyCase{"player_left_a", Platform::Player, true, 'a', false},
                      KeyCase{"player_right_l", Platform::Player, false, 'l', false}),
    ::testing::PrintToStringParamName());

// The frames at whose end a kick's release is running: exactly the frames of the kicks.
std::vector<int64_t> KickFrames(FighterRig& rig, int frames) {
  rig.getInput->SetEnabled(false);
  std::vector<int64_t> kicks;
  for (int i = 0; i < frames; ++i) {
    rig.Frames(1);
    // A release ends in the frame after its kick, so each kick is recorded once.
    if (rig.player->isShot) kicks.push_back(rig.scene.clock().frameCount());
  }
  return kicks;
}

TEST(AITest, EqualBoundsKickAtThatFixedIntervalAfterAFirstWait) {
  FighterRig rig(true);
  rig.ai->minTimeShoot = rig.ai->maxTimeShot = 0.5f;
  // Started in frame 1 at 1/60 s: kicks at 31/60, 61/60, 91/60.
  EXPECT_EQ(KickFrames(rig, 100), (std::vector<int64_t>{31, 61, 91}));
}

TEST(AITest, WaitsStandStillWhileTheTimeScaleIsZero) {
  FighterRig rig(true);
  rig.ai->minTimeShoot = rig.ai->maxTimeShot = 0.5f;
  rig.Frames(20);
  rig.scene.clock().SetTimeScale(0);
  // The frozen frames 21 to 220 still count in frameCount, which puts the kick at 220 + 11 = 231.
  EXPECT_TRUE(KickFrames(rig, 200).empty());
  rig.scene.clock().SetTimeScale(1);
  // 19 frames of the wait had passed; 11 remain.
  EXPECT_EQ(KickFrames(rig, 12), (std::vector<int64_t>{231}));
}

TEST(AITest, RandomWaitsStayWithinTheBounds) {
  FighterRig rig(true);
  rig.ai->minTimeShoot = 0.3f;
  rig.ai->maxTimeShot = 0.6f;
  const std::vector<int64_t> kicks = KickFrames(rig, 600);
  // Ten seconds with gaps of at most 37 frames leave room for about 16 kicks.
  ASSERT_GT(kicks.size(), 10u);
  bool varied = false;
  for (size_t i = 1; i < kicks.size(); ++i) {
    const int64_t gap = kicks[i] - kicks[i - 1];
    // 0.3 s is 18 frames.
    EXPECT_GE(gap, 18);
    EXPECT_LE(gap, 37);  // 0.6 s and the frame it lands in
    if (gap != kicks[1] - kicks[0]) varied = true;
  }
  EXPECT_TRUE(varied);
}

TEST(AITest, ADriverDisabledBeforeItsFirstFrameNeverKicks) {
  FighterRig rig(true);
  rig.ai->minTimeShoot = rig.ai->maxTimeShot = 0.1f;
  rig.ai->SetEnabled(false);
  // An enabled driver would first kick in frame 7.
  EXPECT_TRUE(KickFrames(rig, 120).empty());
}

TEST(AITest, ADriverWhoseFighterIsGoneKicksNothing) {
  FighterRig rig(true);
  rig.ai->minTimeShoot = rig.ai->maxTimeShot = 0.1f;
  // A driver elsewhere, holding the fighter by handle.
  AI& remote = rig.scene.CreateObject("remote").AddComponent<AI>();
  remote.minTimeShoot = remote.maxTimeShot = 0.1f;
  remote.player = rig.player;
  // Destroys the whole fighter, including the rig's own driver; the remote one survives because
  // its object is not under that root.
  rig.scene.Destroy(rig.head->parent());
  // Long enough for several 0.1 s waits to run out with no fighter to kick.
  rig.Frames(30);
  EXPECT_FALSE(remote.player);
}

}  // namespace
