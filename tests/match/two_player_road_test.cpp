#include "TwoPlayerMatch.h"
#include "platform/time/Clock.h"
#include "support/KickUntilThePoint.h"

namespace {

using TwoPlayerRoadTest = TwoPlayerMatch;

// Two people play a whole match on the real physics: rally after rally behind the ready prompt
// until one of them has five points, the end screen, and a rematch from it.
TEST_F(TwoPlayerRoadTest, AMatchIsPlayedToFivePointsAndARematchStartsAtNil) {
  uint32_t pace = 7;
  int rallies = 0;
  while (match().twoPlayerLeftPoint < 5 && match().twoPlayerRightPoint < 5) {
    ASSERT_LT(rallies, 9) << "five points for one side take nine rallies at most";
    ASSERT_TRUE(game.WaitFor("UI/ingame/ready"));
    TapReady();
    ASSERT_TRUE(testing_support::KickUntilThePoint(game, pace)) << "rally " << rallies;
    ++rallies;
    const int left = match().twoPlayerLeftPoint, right = match().twoPlayerRightPoint;
    EXPECT_EQ(left + right, rallies);
    EXPECT_TRUE(game.IsActive("UI/ingame/twoPlayer/" + std::string(match().isLeftPlayerWin ? "leftStars" : "rightStars") +
                              std::to_string((match().isLeftPlayerWin ? left : right) - 1)));
  }
  const bool leftWon = match().twoPlayerLeftPoint == 5;
  EXPECT_EQ(match().isLeftWin, leftWon);
  ASSERT_TRUE(game.WaitFor("UI/mainMenu/twoPlayer/endgame"));
  EXPECT_TRUE(match().p.empty());
  EXPECT_EQ(engine::Time::timeScale(), 1);

  ASSERT_TRUE(game.Tap("UI/mainMenu/twoPlayer/endgame/rematchBtn"));
  ASSERT_TRUE(game.WaitFor("UI/ingame/ready"));
  EXPECT_EQ(match().twoPlayerLeftPoint, 0);
  EXPECT_EQ(match().twoPlayerRightPoint, 0);
  EXPECT_FALSE(game.IsActive("UI/ingame/twoPlayer/leftStars0"));
  EXPECT_FALSE(game.IsActive("UI/ingame/twoPlayer/rightStars0"));
  EXPECT_EQ(match().p.size(), 1u);
}

}  // namespace
