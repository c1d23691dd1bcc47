#include "TwoPlayerMatchFixture.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/time/Clock.h"

using engine::Time;

namespace {

// A pause asked for during a rally whose interstitial closes only after the rally or the match
// has moved on.
class LatePauseTest : public TwoPlayerMatchFixture {
 protected:
  void SetUp() override {
    TwoPlayerMatchFixture::SetUp();
    TapReady();
    game.Frames(2);
    game.ads().settings().holdRequests = true;
  }
};

// The rally was decided while the interstitial was up: the match already stands frozen on its
// way to the next ready prompt, and freezing it "again" behind the pause screen would let the
// pause screen's continue run the match under the prompt.
TEST_F(LatePauseTest, AnInterstitialClosingAfterThePointLeavesTheNextRallyBehindItsPrompt) {
  ASSERT_TRUE(game.Tap("UI/ingame/twoPlayer/pauseBtn"));
  Land(false);
  ASSERT_TRUE(game.WaitFor("UI/ingame/ready"));
  ASSERT_TRUE(game.ads().ReleaseInterstitial());
  EXPECT_FALSE(game.IsActive("UI/ingame/pause"));
  EXPECT_EQ(Time::timeScale(), 0);
  TapReady();
  EXPECT_EQ(Time::timeScale(), 1);
}

// The fifth point came while the interstitial was up and the match ended (a house ad already
// on screen answers the end's request at once). Freezing then stopped the menus for good: the
// face-off of a rematch waits on game time.
TEST_F(LatePauseTest, AnInterstitialClosingAfterTheMatchEndedLeavesTheMenusRunning) {
  ASSERT_TRUE(game.Tap("UI/ingame/twoPlayer/pauseBtn"));
  match().twoPlayerLeftPoint = 4;
  Land(false);
  game.ads().settings().holdRequests = false;
  ASSERT_TRUE(game.WaitFor("UI/mainMenu/twoPlayer/endgame"));
  ASSERT_TRUE(game.ads().ReleaseInterstitial());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(game.IsActive("UI/ingame"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/twoPlayer/endgame/rematchBtn"));
  ASSERT_TRUE(game.WaitFor("UI/ingame/ready"));
  EXPECT_EQ(match().twoPlayerLeftPoint, 0);
}

}  // namespace
