// The two-player road as two people walk it, from the home screen through a whole match to a
// rematch and home again, on a desktop window and on a phone held sideways. Each stop writes a
// picture to build/screenshots for people to look at.
#include "support/RoadScreens.h"
#include "TwoPlayerWalk.h"
#include "platform/ui/ScrollView.h"
#include "ui/menus/ChangeMapScrollView.h"
#include "platform/core/Object.h"

namespace two_player {
namespace {

using testing_support::Screen;

class TwoPlayerRoadTest : public TwoPlayerWalk, public ::testing::WithParamInterface<Screen> {
 protected:
  void Shot(const std::string& stop) { game.Screenshot(std::string("two_player_") + GetParam().name + "_" + stop); }
};

TEST_P(TwoPlayerRoadTest, FromHomeThroughAMatchToARematchAndHome) {
  ASSERT_TRUE(game.player().Resize(GetParam().width, GetParam().height));
  OpenMapScreen();
  EXPECT_FALSE(game.IsActive("UI/mainMenu/general"));
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::MainMenu);
  game.WaitReal(0.5);
  Shot("1_map");

  // The arena: dragged one along, then a tap on the cell beyond.
  const float spacing = game.Find(kCarousel)->GetComponent<ChangeMapScrollView>()->positionController->settings.itemSpacing;
  ASSERT_TRUE(game.player().Drag(kCarousel, {-spacing, 0}, 1));
  game.WaitReal(1.5);
  const int dragged = GameManager::ins->UsedMap();
  EXPECT_GT(dragged, 0);
  ASSERT_TRUE(game.Tap(Cell(dragged + 1)));
  game.WaitReal(0.6);
  EXPECT_EQ(game.StoredInt("Used Map Key"), dragged + 1);
  Shot("2_map_chosen");

  // The fighters: both players take the one they own.
  ASSERT_TRUE(game.Tap(kMap + "/changeLeft"));
  Shot("3_picker");
  ASSERT_TRUE(game.Tap(Row(0)));
  ASSERT_TRUE(game.Tap(kMap + "/changeRight"));
  ASSERT_TRUE(game.Tap(Row(0)));
  EXPECT_FALSE(game.IsActive(kPicker));

  // The face-off, then the match frozen behind the ready prompt.
  ASSERT_TRUE(game.Tap(kMap + "/playBtn"));
  ASSERT_TRUE(game.WaitGame(0.5));
  Shot("4_face_off");
  ASSERT_TRUE(game.WaitFor(kReady, 2));
  EXPECT_EQ(ShownArena(), dragged + 1);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(EffectCount("bell"), 1);
  game.WaitReal(0.2);
  Shot("5_ready");

  // Player one starts with a key; each player kicks with the button in their corner.
  game.Key(kLeftKick);
  EXPECT_EQ(timeScale(), 1);
  ASSERT_TRUE(game.Tap(kHud + "/rightBtn"));
  EXPECT_TRUE(match().right->isShot);
  Shot("6_match");
  const bool leftScored = KickUntilPoint(kLeftKick);
  EXPECT_TRUE(game.IsActive(kHud + (leftScored ? "/leftStars0" : "/rightStars0")));
  EXPECT_TRUE(game.IsActive(kHud + "/go"));
  Shot("7_point");
  NextRally();

  // The pause: its interstitial first, then the pause screen over the frozen match.
  const int interstitials = game.ads().CountCalls("ShowInterstitial");
  ASSERT_TRUE(game.Tap(kHud + "/pauseBtn"));
  EXPECT_EQ(game.ads().CountCalls("ShowInterstitial"), interstitials + 1);
  EXPECT_TRUE(game.IsActive(kPause));
  EXPECT_EQ(timeScale(), 0);
  Shot("8_pause");
  ASSERT_TRUE(game.Tap(kPause + "/soundBtn"));
  ASSERT_TRUE(game.Tap(kPause + "/soundBtn"));
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::Ingame);
  ASSERT_TRUE(game.Tap(kPause + "/closeBtn"));
  EXPECT_EQ(timeScale(), 1);

  // On to the fifth point and the end screen: nine rallies at most, each of them decided.
  const auto matchOver = [&] {
    return match().twoPlayerLeftPoint == GameController::kWinningPoints ||
           match().twoPlayerRightPoint == GameController::kWinningPoints;
  };
  for (int rally = points(); rally < 2 * GameController::kWinningPoints - 1 && !matchOver(); ++rally) {
    KickUntilPoint(kRightKick);
    ASSERT_FALSE(HasFailure()) << "the match stopped deciding rallies at " << points() << " points";
    if (!matchOver()) NextRally();
  }
  ASSERT_TRUE(matchOver());
  ASSERT_TRUE(game.WaitFor(kEnd, 5));
  EXPECT_EQ(match().isLeftWin, match().twoPlayerLeftPoint == GameController::kWinningPoints);
  game.WaitReal(0.3);
  Shot("9_end");

  // A rematch with the same choices, then home through the pause screen.
  ASSERT_TRUE(game.Tap(kEnd + "/rematchBtn"));
  EXPECT_TRUE(game.IsActive(kFaceOff));
  ASSERT_TRUE(game.WaitFor(kReady, 3));
  EXPECT_EQ(ShownArena(), dragged + 1);
  EXPECT_EQ(points(), 0);
  ASSERT_TRUE(game.Tap(kReady + "/rightBtn"));
  ASSERT_TRUE(game.Tap(kHud + "/pauseBtn"));
  ASSERT_TRUE(game.Tap(kPause + "/homeBtn"));
  EXPECT_TRUE(game.IsActive(kHome));
  EXPECT_TRUE(match().p.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, TwoPlayerRoadTest,
                         testing_support::kRoadScreens, testing_support::ScreenName);

}  // namespace
}  // namespace two_player
