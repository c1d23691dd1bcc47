// Headless, a game is played for hours (a simulation runs 100,000 rallies): what the recording
// sound backend keeps stays bounded over a long run of real matches.
#include "TwoPlayerWalk.h"

namespace two_player {
namespace {

class LongMatchSoundTest : public TwoPlayerWalk {};

TEST_F(LongMatchSoundTest, TheSoundRecordStaysBoundedOverTwoThousandFourHundredRallies) {
  constexpr int kRallies = 2400;  // some four requests each: twice what the record keeps, and more
  EnterFirstRally();
  size_t most = 0;
  for (int rally = 0; rally < kRallies; ++rally) {
    KickUntilPoint(rally % 2 ? kRightKick : kLeftKick);
    ASSERT_FALSE(HasFailure()) << "rally " << rally;
    most = std::max(most, recorder().events().size());
    if (match().twoPlayerLeftPoint < GameController::kWinningPoints &&
        match().twoPlayerRightPoint < GameController::kWinningPoints) {
      NextRally();
      continue;
    }
    ASSERT_TRUE(game.WaitFor(kEnd, 5));
    ASSERT_TRUE(game.Tap(kEnd + "/rematchBtn"));
    NextRally();
  }
  EXPECT_GE(most, engine::NullAudioBackend::kKeptEvents) << "the run must fill the record for the bound to show";
  EXPECT_LE(most, 2 * engine::NullAudioBackend::kKeptEvents);
}

}  // namespace
}  // namespace two_player
