#include <algorithm>

#include "MatchPauses.h"
#include "TwoPlayerMatchFixture.h"
#include "audio/AudioManager.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"

using engine::Time;

namespace {


class TwoPlayerScoringTest : public TwoPlayerMatchFixture {
 protected:
  void SetUp() override {
    TwoPlayerMatchFixture::SetUp();
    TapReady();
    // The prompt's bells end first: a sound finds no free player while six are busy.
    game.WaitReal(1.5);
    NewSounds();
  }
  static int Mission12() {
    for (const Mission& m : GameManager::ins->Missions())
      if (m.id == MissionId::FinishTwoPlayerMatch) return m.curValue;
    return -1;
  }
  static void DrawMission12() {
    GameManager::ins->SetMissions({{MissionId::FinishTwoPlayerMatch, 0, false, false},
                                   {MissionId::WinOnline, 0, false, false},
                                   {MissionId::ScoreOnline, 0, false, false}});
  }
};

TEST_F(TwoPlayerScoringTest, AHeadDownScoresForTheOtherSideAndFreezesTheRally) {
  const int buzz = Vibrations();
  Land(false);  // the right fighter's head: the left player's point
  EXPECT_EQ(match().twoPlayerLeftPoint, 1);
  EXPECT_EQ(match().twoPlayerRightPoint, 0);
  EXPECT_TRUE(match().isLeftPlayerWin);
  EXPECT_FALSE(match().isRightPlayerWin);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(NewSounds(), (std::vector<std::string>{"score", "slotwin", "pop"}));  // the pop: the star lights
  EXPECT_EQ(Vibrations(), buzz + 1);
  EXPECT_TRUE(fighter(false).effect->activeSelf());
  EXPECT_FALSE(fighter(true).effect->activeSelf());
  game.Frames(1);
  EXPECT_TRUE(game.IsActive("UI/ingame/twoPlayer/leftStars0"));
  EXPECT_FALSE(game.IsActive("UI/ingame/twoPlayer/rightStars0"));
  // The pause button is covered until the next rally.
  EXPECT_TRUE(game.IsActive("UI/ingame/twoPlayer/go"));
  EXPECT_FALSE(game.Tap("UI/ingame/twoPlayer/pauseBtn"));

  Land(true);  // the left head a moment later: the rally is decided already
  EXPECT_EQ(match().twoPlayerLeftPoint, 1);
  EXPECT_EQ(match().twoPlayerRightPoint, 0);
}

TEST_F(TwoPlayerScoringTest, BothHeadsDownInOneStepGiveOnePointDecidedByTheFirst) {
  const int buzz = Vibrations();
  Land(true);
  Land(false);
  EXPECT_EQ(match().twoPlayerRightPoint, 1);
  EXPECT_EQ(match().twoPlayerLeftPoint, 0);
  // The second head is still felt, heard and seen.
  const std::vector<std::string> sounds = NewSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "score"), 2);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "slotwin"), 1);
  EXPECT_EQ(Vibrations(), buzz + 2);
  EXPECT_TRUE(fighter(false).effect->activeSelf());
}

// A head landing where the floor meets a bump touches two floor pieces in the same step; the
// rule as first written counted both, two points for one fall, and a fifth and a sixth point
// at once ran the end screen and a new rally together.
TEST_F(TwoPlayerScoringTest, AHeadTouchingTwoFloorPiecesInOneStepScoresOnce) {
  match().ChangeMap(0, 1);  // the city with a bump on each side
  const std::vector<engine::Object*> pieces = FloorPieces();
  ASSERT_GE(pieces.size(), 2u);
  engine::Object& head = fighter(true).object();
  Touch(head, *pieces[0]);
  Touch(head, *pieces[1]);
  EXPECT_EQ(match().twoPlayerRightPoint, 1);
  EXPECT_EQ(match().twoPlayerLeftPoint, 0);
}

TEST_F(TwoPlayerScoringTest, AHeadBouncingAgainChangesNoScoreButIsFeltHeardAndSeen) {
  Land(false);
  game.WaitReal(1);  // the point's sounds end
  NewSounds();
  fighter(false).effect->SetActive(false);
  const int buzz = Vibrations();
  Land(false);
  EXPECT_EQ(match().twoPlayerLeftPoint, 1);
  EXPECT_EQ(Vibrations(), buzz + 1);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"score"});
  EXPECT_TRUE(fighter(false).effect->activeSelf());
}

TEST_F(TwoPlayerScoringTest, ABodyWithoutAHeadTagDoesNothing) {
  const int buzz = Vibrations();
  for (bool left : {true, false}) {
    Touch(fighter(left).foot->object(), Floor());
    Touch(*fighter(left).leg, Floor());
  }
  EXPECT_EQ(match().twoPlayerLeftPoint + match().twoPlayerRightPoint, 0);
  EXPECT_FALSE(match().isLeftPlayerWin || match().isRightPlayerWin);
  EXPECT_EQ(Vibrations(), buzz);
  EXPECT_TRUE(NewSounds().empty());
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(TwoPlayerScoringTest, WithVibrationOffAHeadDownIsStillHeardAndSeen) {
  AudioManager::ins->SetIsVibrationOn(false);
  const int buzz = Vibrations();
  Land(true);
  EXPECT_EQ(match().twoPlayerRightPoint, 1);
  EXPECT_EQ(Vibrations(), buzz);
  EXPECT_EQ(NewSounds(), (std::vector<std::string>{"score", "slotwin", "pop"}));  // the pop: the star lights
  EXPECT_TRUE(fighter(true).effect->activeSelf());
}

TEST_F(TwoPlayerScoringTest, TheFourthPointLeadsToAnotherRallyAfterTwoPointTwoRealSecondsWhileFrozen) {
  DrawMission12();
  match().twoPlayerLeftPoint = 3;
  const engine::Handle<engine::Object> decided(pair().object());
  Land(false);
  EXPECT_EQ(match().twoPlayerLeftPoint, 4);
  const double gameTime = scene().clock().time();

  game.Frames(kRallyPauseFrames - 1);
  EXPECT_EQ(match().p.back(), decided) << "the decided rally still stands";
  EXPECT_FALSE(game.IsActive("UI/ingame/ready"));
  EXPECT_EQ(scene().clock().time(), gameTime) << "frozen all along";

  game.Frames(1);
  ASSERT_EQ(match().p.size(), 1u);
  EXPECT_NE(match().p.back(), decided);
  EXPECT_TRUE(game.IsActive("UI/ingame/ready"));
  EXPECT_FALSE(match().isLeftPlayerWin);
  EXPECT_FALSE(game.IsActive("UI/ingame/twoPlayer/go")) << "the pause button is free again";
  EXPECT_EQ(match().twoPlayerLeftPoint, 4) << "points stay from rally to rally";
  EXPECT_TRUE(game.IsActive("UI/ingame/twoPlayer/leftStars3"));
  EXPECT_EQ(Mission12(), 0);
  game.Frames(1);
  EXPECT_FALSE(decided) << "the decided pair is gone";
}

TEST_F(TwoPlayerScoringTest, TheFifthPointEndsTheMatchAfterOnePointOneRealSecondsAndTheInterstitial) {
  DrawMission12();
  game.ads().settings().holdRequests = true;
  match().twoPlayerRightPoint = 4;
  Land(true);
  EXPECT_EQ(match().twoPlayerRightPoint, 5);
  EXPECT_FALSE(match().isLeftWin);
  EXPECT_EQ(Mission12(), 1) << "a two-player match played to its fifth point";

  game.Frames(kResultPauseFrames - 1);
  EXPECT_EQ(game.ads().heldInterstitials(), 0);
  game.Frames(1);
  ASSERT_EQ(game.ads().heldInterstitials(), 1);
  game.Frames(30);
  // Until the interstitial closes the match stands frozen on its arena.
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(match().p.size(), 1u);
  EXPECT_TRUE(game.IsActive("UI/ingame"));
  NewSounds();
  const size_t callsBefore = game.ads().calls().size();

  ASSERT_TRUE(game.ads().ReleaseInterstitial());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(game.ads().bannerShown());
  EXPECT_EQ(game.ads().calls().at(callsBefore), "ShowBanner");
  EXPECT_EQ(NewSounds().front(), "win");
  EXPECT_TRUE(match().p.empty());
  EXPECT_TRUE(game.IsActive("UI/mainMenu/twoPlayer/endgame"));
  EXPECT_FALSE(game.IsActive("UI/ingame"));
  // The end screen's refresh starts its music; the end sequence stops it last.
  const auto& events = scene().GetService<engine::AudioSystem>()->recorder()->events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, engine::AudioEvent::Kind::MusicPause);
  game.Frames(1);
  EXPECT_EQ(scene().Find("PlayObject"), nullptr) << "the pair is destroyed";
  EXPECT_EQ(game.Text("UI/mainMenu/twoPlayer/endgame/winsTxt").has_value(), true);
}

TEST_F(TwoPlayerScoringTest, LeavingAMatchFromThePauseScreenAdvancesNoMatchMission) {
  DrawMission12();
  match().twoPlayerLeftPoint = 4;
  ASSERT_TRUE(game.Tap("UI/ingame/twoPlayer/pauseBtn"));
  ASSERT_TRUE(game.WaitFor("UI/ingame/pause"));
  ASSERT_TRUE(game.Tap("UI/ingame/pause/homeBtn"));
  EXPECT_EQ(Mission12(), 0);
  EXPECT_TRUE(match().p.empty());
}

}  // namespace
