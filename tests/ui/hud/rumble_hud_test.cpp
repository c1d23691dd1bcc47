// The rumble display's input: the pad's A starts the fight without a kick and then kicks the
// player's fighter (the right one of the player's pair), Start or B pauses, and the count of
// teams follows the falls.
#include "../RumbleWalk.h"

namespace rumble {
namespace {

using engine::PadButton;

class RumbleHudTest : public RumbleWalk {
 protected:
  void SetUp() override {
    input().PushPadConnected(0, true);
    game.Frames(1);
    profile().SetRumbleMap(3);
    StartCurrentMap();
  }
  engine::Input& input() { return game.app().input(); }
  bool Kicked() const { return match().right->isShot; }
};

TEST_F(RumbleHudTest, APadsAStartsTheFightWithoutAKickAndThenKicksThePlayersFighter) {
  game.Pad(PadButton::A);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(Kicked());
  EXPECT_EQ(match().right.get(), pair(match().p.size() - 1).right.get()) << "the right fighter of the player's pair";
  input().PushPad(PadButton::A, true);
  game.Frames(1);
  EXPECT_TRUE(Kicked());
  input().PushPad(PadButton::A, false);
  game.Frames(1);
}

TEST_F(RumbleHudTest, StartOrBPausesTheFightAndAFingerOnTheBigButtonKicks) {
  for (const PadButton pause : {PadButton::Start, PadButton::B}) {
    game.Pad(PadButton::A);
    ASSERT_TRUE(game.Tap(kHud + "/jumpBtn"));
    EXPECT_TRUE(Kicked());
    game.Pad(pause);
    EXPECT_TRUE(game.IsActive(kPause)) << static_cast<int>(pause);
    EXPECT_EQ(timeScale(), 0);
    ASSERT_TRUE(game.Tap(kPause + "/closeBtn"));
    EXPECT_EQ(timeScale(), 1);
  }
}

TEST_F(RumbleHudTest, TheCountOfTeamsFollowsEveryFall) {
  game.Pad(PadButton::A);
  StopTheComputers();
  EXPECT_EQ(game.Text(kHud + "/teamText"), "4 teams left");
  Land(*pair(0).left);
  EXPECT_EQ(game.Text(kHud + "/teamText"), "3 teams left");
  Land(*pair(0).right);
  EXPECT_EQ(game.Text(kHud + "/teamText"), "2 teams left") << "a computer pair's two heads count twice";
}

}  // namespace
}  // namespace rumble
