// The moment of a point, played over the frozen match: the callout in the scorer's colour, the
// star popping in with its pop, the camera's punch toward the head that came down, and a
// larger callout on the match point; and none of it changing when the next rally comes, who
// wins or the score.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/TwoPlayerMatchFixture.h"
#include "platform/device/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow.h"
#include "platform/ui/Text.h"
#include "support/KickUntilThePoint.h"

namespace {

using two_player::kHud;
using two_player::kReady;
const std::string kMoment = "UI/ingame/pointMoment";

class PointMomentTest : public TwoPlayerMatchFixture {
 protected:
  const engine::ui::Text& Callout(bool left) {
    return *game.Find(kMoment + (left ? "/leftTxt" : "/rightTxt"))->GetComponent<engine::ui::Text>();
  }
  float Zoom() { return match().mainCamera->object().GetComponent<engine::Camera>()->zoom; }
};

TEST_F(PointMomentTest, APointPlaysItsMomentOverTheFrozenMatch) {
  TapReady();
  game.Frames(2);
  EXPECT_FALSE(game.IsActive(kMoment));
  const float framed = Zoom();
  NewSounds();
  Land(true);  // the left head: the right player's point
  EXPECT_EQ(timeScale(), 0);
  ASSERT_TRUE(game.IsActive(kMoment + "/rightTxt"));
  EXPECT_FALSE(game.IsActive(kMoment + "/leftTxt"));
  EXPECT_EQ(Callout(false).text(), "POINT!");
  const std::vector<std::string> heard = NewSounds();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "pop"), heard.end()) << "the star's pop";

  game.Frames(3);
  engine::Object& star = *game.Find(kHud + "/rightStars0");
  EXPECT_LT(star.transform().localScale().x, 1) << "the star is popping in";
  EXPECT_LT(Zoom(), framed) << "the camera punches in";
  game.WaitReal(0.6);
  EXPECT_FLOAT_EQ(star.transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(Zoom(), framed) << "and eases back";
  EXPECT_FALSE(game.IsActive(kReady)) << "still the frozen point";

  ASSERT_TRUE(game.WaitFor(kReady, 2));
  EXPECT_FALSE(game.IsActive(kMoment)) << "gone before the next rally";
}

TEST_F(PointMomentTest, TheMatchPointSaysMatchInTheWinnersColour) {
  match().twoPlayerLeftPoint = GameController::kWinningPoints - 1;
  TapReady();
  Land(false);
  ASSERT_TRUE(game.IsActive(kMoment + "/leftTxt"));
  EXPECT_EQ(Callout(true).text(), "MATCH!");
  game.WaitReal(0.5);
  EXPECT_GT(game.Find(kMoment + "/leftTxt")->transform().localScale().x, 1) << "larger than a point's";
}

// What a match looks like to its rules: when each point fell and what it made the score, when
// the next rally stood ready, who won, and where the random stream was left.
struct MatchRecord {
  std::vector<int64_t> frames;
  std::vector<int> scores;  // left * 10 + right after each point
  bool leftWon = false;
  int nextDraw = 0;
  bool operator==(const MatchRecord&) const = default;
};

// The two-player screens without the point's moment.
class WithoutTheMoment : public TwoPlayerScreens {
 public:
  explicit WithoutTheMoment(std::unique_ptr<TwoPlayerScreens> real) : real_(std::move(real)) {}
  void ShowHud() override { real_->ShowHud(); }
  void ShowReady() override { real_->ShowReady(); }
  void IncreaseLeftScore() override { real_->IncreaseLeftScore(); }
  void IncreaseRightScore() override { real_->IncreaseRightScore(); }
  void ShowModeMenu() override { real_->ShowModeMenu(); }
  void DisablePause() override { real_->DisablePause(); }
  void EnablePause() override { real_->EnablePause(); }
  void ShowEndGame(bool leftWon) override { real_->ShowEndGame(leftWon); }

 private:
  std::unique_ptr<TwoPlayerScreens> real_;
};

MatchRecord PlayASeededMatch(bool withTheMoment) {
  testing_support::GameHarness game;
  EXPECT_TRUE(game.Type("UI/name/nameField", "Ana"));
  EXPECT_TRUE(game.Type("UI/name/ageField", "12"));
  EXPECT_TRUE(game.Tap("UI/name/confirmBtn"));
  GameController& match = *GameController::ins;
  if (!withTheMoment) match.screens.twoPlayer = std::make_unique<WithoutTheMoment>(std::move(match.screens.twoPlayer));
  EXPECT_TRUE(game.Tap(two_player::kHome + "/twoPlayerBtn"));
  EXPECT_TRUE(game.Tap(two_player::kMap + "/playBtn"));
  EXPECT_TRUE(game.WaitFor(kReady, 3));
  MatchRecord record;
  uint32_t pace = 7;
  const auto over = [&] {
    return match.twoPlayerLeftPoint == GameController::kWinningPoints ||
           match.twoPlayerRightPoint == GameController::kWinningPoints;
  };
  while (!over()) {
    game.Key('z');  // starts the rally
    EXPECT_TRUE(testing_support::KickUntilThePoint(game, pace));
    record.frames.push_back(engine::Time::frameCount());
    record.scores.push_back(match.twoPlayerLeftPoint * 10 + match.twoPlayerRightPoint);
    if (over()) break;
    EXPECT_TRUE(game.WaitFor(kReady, 3));
    record.frames.push_back(engine::Time::frameCount());
  }
  EXPECT_TRUE(game.WaitFor(two_player::kEnd, 5));
  record.frames.push_back(engine::Time::frameCount());
  record.leftWon = match.isLeftWin;
  record.nextDraw = game.app().scene().RequireService<engine::Random>().RangeInt(0, 1 << 30);
  return record;
}

TEST(PointMomentRulesTest, TheMomentChangesNoTimingNoScoreAndNoResult) {
  const MatchRecord with = PlayASeededMatch(true);
  const MatchRecord without = PlayASeededMatch(false);
  EXPECT_EQ(with.scores.size(), without.scores.size());
  EXPECT_GE(with.scores.size(), size_t(GameController::kWinningPoints));
  EXPECT_EQ(with.frames, without.frames);
  EXPECT_EQ(with.scores, without.scores);
  EXPECT_EQ(with.leftWon, without.leftWon);
  EXPECT_EQ(with.nextDraw, without.nextDraw);
}

}  // namespace
