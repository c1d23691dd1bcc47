// The rumble road as a player walks it, on a desktop window and on a phone held sideways: the
// ladder, the briefing, a map won by standing still while the computers kick themselves over,
// the chest opened and claimed, the next map lost by kicking, the missions and the ladder back
// at its first map. Each stop writes a picture to build/screenshots for people to look at.
#include "support/RoadScreens.h"
#include "RumbleWalk.h"
#include "platform/physics/Rigidbody2D.h"

namespace rumble {
namespace {

using testing_support::Screen;

class RumbleRoadTest : public RumbleWalk, public ::testing::WithParamInterface<Screen> {
 protected:
  void Shot(const std::string& stop) { game.Screenshot(std::string("rumble_") + GetParam().name + "_" + stop); }
};

TEST_P(RumbleRoadTest, FromHomeThroughAWonMapItsChestALostMapAndTheMissions) {
  ASSERT_TRUE(game.player().Resize(GetParam().width, GetParam().height));
  game.Frames(2);

  // The ladder, its music, and the briefing of its first map.
  ASSERT_TRUE(game.Tap(kHome + "/rumbleBtn"));
  EXPECT_TRUE(game.IsActive(kLadder));
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::Rumble);
  game.WaitGame(0.5);
  Shot("1_ladder");
  ASSERT_TRUE(game.Tap(kLadder + "/cityBtn"));
  EXPECT_EQ(game.Text(kBriefing + "/questTxt"), "Total team: 2");
  EXPECT_EQ(game.Text(kBriefing + "/mapNameTxt"), "City");
  Shot("2_briefing");

  // The fight behind its ready prompt: two teams, each in its own colour.
  ASSERT_TRUE(game.Tap(kBriefing + "/fightBtn"));
  ASSERT_TRUE(game.WaitFor(kReady, 3));
  EXPECT_EQ(game.Text(kHud + "/teamText"), "2 teams left");
  EXPECT_EQ(match().p.size(), 2u);
  EXPECT_EQ(timeScale(), 0);
  game.WaitReal(0.2);
  Shot("3_ready");
  game.Key(kKick);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(match().right->isShot) << "the key that starts the fight does not also kick";
  game.WaitGame(0.6);
  Shot("4_fight");

  // Paused, the fight holds still; continued, it goes on.
  ASSERT_TRUE(game.Tap(kHud + "/pauseBtn"));
  EXPECT_TRUE(game.IsActive(kPause));
  EXPECT_EQ(timeScale(), 0);
  const engine::Vec3 held = pair(0).obj->transform().position();
  game.WaitReal(1);
  EXPECT_EQ(pair(0).obj->transform().position(), held);
  Shot("5_pause");
  ASSERT_TRUE(game.Tap(kPause + "/closeBtn"));
  EXPECT_EQ(timeScale(), 1);

  // Standing still: the computer team kicks itself over, and the map is won.
  for (int frame = 0; frame < 3600 && !game.IsActive(kHud + "/winTxt") && !game.IsActive(kLose); ++frame) game.Frames(1);
  ASSERT_TRUE(game.IsActive(kHud + "/winTxt")) << "the computers did not fall: pick a seed whose first map is won";
  EXPECT_TRUE(game.IsActive(kHud + "/confetti0"));
  game.WaitReal(0.4);
  Shot("6_win");
  UntilTheClaim();
  EXPECT_EQ(profile().RumbleMap(), 1);
  Shot("7_chest");
  ASSERT_TRUE(game.Tap(kClaim + "/openBtn"));
  ASSERT_TRUE(game.WaitFor(kClaim + "/chest/coin", 3));
  game.WaitReal(0.5);
  Shot("8_opened");
  const int coins = profile().Coin();
  ASSERT_TRUE(game.Tap(kClaim + "/claimBtn"));
  EXPECT_EQ(profile().Coin(), coins + 100);
  EXPECT_TRUE(ladder().mapButton(1).interactable());
  game.WaitReal(1);
  Shot("9_claimed");

  // The second map: kicking twice a second, the player's team tumbles.
  ASSERT_TRUE(game.Tap(kLadder + "/underTheSeaBtn"));
  ASSERT_TRUE(game.Tap(kBriefing + "/fightBtn"));
  ASSERT_TRUE(game.WaitFor(kReady, 3));
  EXPECT_EQ(game.Text(kHud + "/teamText"), "3 teams left");
  for (int kick = 0; kick < 120 && !game.IsActive(kLose); ++kick) {
    game.Key(kKick);
    game.Frames(30);
  }
  ASSERT_TRUE(game.IsActive(kLose)) << "the player's team never fell: pick a seed whose second map is lost";
  EXPECT_EQ(profile().RumbleMap(), 0);
  for (size_t i = 0; i < profile().Missions().size(); ++i)
    EXPECT_TRUE(game.IsActive(kLose + "/content/Content/questObj" + std::to_string(i))) << i;
  game.WaitReal(0.5);
  Shot("10_lose");
  ASSERT_TRUE(game.Tap(kLose + "/backBtn"));
  EXPECT_FALSE(game.IsActive(kLose));
  EXPECT_TRUE(ladder().mapButton(0).interactable());
  EXPECT_FALSE(ladder().mapButton(1).interactable());
}

INSTANTIATE_TEST_SUITE_P(Screens, RumbleRoadTest,
                         testing_support::kRoadScreens, testing_support::ScreenName);

}  // namespace
}  // namespace rumble
