// The online road as a player walks it, on a desktop window and on a phone held sideways: the
// no-connection notice, the opponent search, a match won by standing still, the spin and its
// multiplied claim, a match lost, the rematch, leaving a match, and the missions. Each stop
// writes a picture to build/screenshots for people to look at.
#include "support/RoadScreens.h"
#include "OnlineWalk.h"
#include "platform/input/KeyNames.h"

namespace online {
namespace {

using testing_support::Screen;

class OnlineRoadTest : public OnlineWalk, public ::testing::WithParamInterface<Screen> {
 protected:
  void Shot(const std::string& stop) { game.Screenshot(std::string("online_") + GetParam().name + "_" + stop); }
};

TEST_P(OnlineRoadTest, FromHomeThroughAWinTheSpinALossAndTheMissions) {
  ASSERT_TRUE(game.player().Resize(GetParam().width, GetParam().height));
  game.Frames(2);

  // Without a connection: the notice, which trying again keeps up, and cancel.
  connected = false;
  ASSERT_TRUE(game.Tap(kHome + "/onlineBtn"));
  EXPECT_TRUE(game.IsActive(kNoInternet));
  Shot("0_no_connection");
  ASSERT_TRUE(game.Tap(kNoInternet + "/tryAgainBtn"));
  EXPECT_TRUE(game.IsActive(kNoInternet));
  ASSERT_TRUE(game.Tap(kNoInternet + "/cancelBtn"));
  EXPECT_TRUE(game.IsActive(kHome));

  // Connected: the search shuffles faces, then settles on the drawn opponent.
  connected = true;
  ASSERT_TRUE(game.Tap(kHome + "/onlineBtn"));
  ASSERT_TRUE(game.IsActive(kSearch));
  EXPECT_EQ(game.Text(kSearch + "/playerNameTxt"), "Ana");
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::Online);
  ASSERT_TRUE(game.WaitGame(0.3));
  Shot("1_search");
  ASSERT_TRUE(game.WaitGame(1.5));
  Shot("2_found");
  ASSERT_TRUE(game.WaitFor(kReady, 1));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_FALSE(game.IsActive(kReady + "/left"));
  game.WaitReal(0.2);
  Shot("3_ready");

  // M starts the rally without a kick; the big button kicks.
  game.Key(kKick);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(match().right->isShot);
  ASSERT_TRUE(game.Tap(kHud + "/jumpBtn"));
  EXPECT_TRUE(match().right->isShot);
  game.WaitGame(0.3);
  Shot("4_match");

  // The leave dialog over the running match, and back to it.
  game.Key(*engine::KeyFromName("escape"));
  ASSERT_TRUE(game.IsActive(kLeave));
  EXPECT_EQ(timeScale(), 1);
  Shot("5_leave");
  ASSERT_TRUE(game.Tap(kLeave + "/cancel"));
  EXPECT_FALSE(game.IsActive(kLeave));

  // A win: the coins at once, counted up on the bar, and the spin on offer.
  WinByStandingStill();
  ASSERT_TRUE(game.WaitFor(kWin, 5));
  const int reward = winScreen().coinReward;
  EXPECT_EQ(game.StoredInt("Coin Key"), reward);
  EXPECT_EQ(game.Text(kWin + "/coinRewardTxt"), "+" + std::to_string(reward));
  EXPECT_TRUE(game.IsActive(kWin + "/rollBtn"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/general"));
  game.WaitReal(0.6);
  Shot("6_win");
  EXPECT_EQ(game.Text("UI/mainMenu/general/coinTxt"), std::to_string(reward));

  ASSERT_TRUE(game.player().DecideNextRewardedVideo(true));
  ASSERT_TRUE(game.Tap(kWin + "/rollBtn"));
  EXPECT_FALSE(game.IsActive(kWin + "/rollBtn"));
  ASSERT_TRUE(game.WaitGame(1.5));
  Shot("7_spinning");
  ASSERT_TRUE(game.WaitFor(kWin + "/claimXBtn", 6));
  const int rate = winScreen().rateReward;
  EXPECT_EQ(game.Text(kWin + "/rateTxt"), "x" + std::to_string(rate));
  game.WaitReal(0.6);
  Shot("8_spun");
  ASSERT_TRUE(game.Tap(kWin + "/claimXBtn"));
  EXPECT_TRUE(game.IsActive(kHome));
  EXPECT_EQ(game.StoredInt("Coin Key"), reward * rate);

  // A loss: the lose screen with the missions, then a rematch and a match left on the way.
  ASSERT_TRUE(game.Tap(kHome + "/onlineBtn"));
  ASSERT_TRUE(game.WaitFor(kReady, 3));
  LoseByKickingOnceASecond();
  ASSERT_TRUE(game.WaitFor(kLose, 5));
  EXPECT_EQ(game.StoredInt("Coin Key"), reward * rate) << "a loss pays nothing";
  EXPECT_TRUE(game.IsActive(ResultRow(kLose, 2)));
  game.WaitReal(0.6);
  Shot("9_lose");
  ASSERT_TRUE(game.Tap(kLose + "/rematchBtn"));
  EXPECT_TRUE(game.IsActive(kSearch));
  ASSERT_TRUE(game.WaitFor(kReady, 3));
  StartRally();
  ASSERT_TRUE(game.Tap(kHud + "/homeBtn"));
  ASSERT_TRUE(game.Tap(kLeave + "/leaveBtn"));
  EXPECT_TRUE(game.IsActive(kHome));
  EXPECT_TRUE(match().p.empty());

  // The missions from the settings bar.
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/missionBtn2"));
  game.WaitReal(0.3);
  Shot("10_missions");
  ASSERT_TRUE(game.Tap("UI/mainMenu/mission/closeBtn"));
}

INSTANTIATE_TEST_SUITE_P(Screens, OnlineRoadTest,
                         testing_support::kRoadScreens, testing_support::ScreenName);

}  // namespace
}  // namespace online
