/*
 * Plays online matches on the headless game, with the computer on the left and the player on the
 * right; a fall gives the other side the point. The controller then updates points and missions,
 * freezes time and calls a fake screen set that records what it is told. After a point, a
 * real-time pause leads to a new pair, so pair(0) has to be looked up again for the next rally. A
 * side's fifth point leads through a shorter pause and an interstitial to the result screen.
 */
#include <set>
#include <string>
#include <vector>

#include "MatchPauses.h"
#include "ModeMatchFixture.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow.h"
#include "profile/MissionId.h"

using engine::Time;
using Calls = std::vector<std::string>;

namespace {


class OnlineMatchTest : public ModeMatchFixture {
 protected:
  void SetUp() override {
    screens = &testing_support::Install<testing_support::FakeOnlineScreens>(match().screens.online);
    match().gameMode = GameMode::Online;
    // Opponent and player get different characters, 3 and 0, so the check of what a fighter wears
    // can tell the sides apart.
    match().onlineEnemyId = 3;
    GameManager::ins->SetUsedCharacter(0);
  }
  void Start() {
    match().StartOnline();
    PlayMatchMusic();
    screens->Take();
    NewSounds();
  }
  // The rally's decisive fall: the computer's fighter (the player's point) or the player's.
  void PlayerScores() { Land(*pair(0).left); }
  void ComputerScores() { Land(*pair(0).right); }
  // The points of a match, in order ('P' the player's, 'C' the computer's), each rally after
  // the last one's pause.
  void Play(const std::string& points) {
    // A fall counts even at time scale 0, so the clock is not started here. The wait brings up the
    // pair that the next point needs. The winning point gets no wait, so the caller can count the
    // result pause from its first frame: PPPPP waits four times, not five.
    for (char point : points) {
      point == 'P' ? PlayerScores() : ComputerScores();
      if (match().onlineLeftPoint < GameController::kWinningPoints &&
          match().onlineRightPoint < GameController::kWinningPoints)
        game.Frames(kRallyPauseFrames);
    }
  }

  testing_support::FakeOnlineScreens* screens = nullptr;
};

TEST_F(OnlineMatchTest, StartPutsTheComputerOnTheLeftAndThePlayerOnTheRightBehindTheReadyPrompt) {
  // Kept to show that the start sets the right handle and leaves this one as it was.
  const engine::Handle<Player> leftBefore = match().left;
  match().onlineLeftPoint = 3;
  match().onlineRightPoint = 4;
  match().StartOnline();

  EXPECT_EQ(screens->Take(), (Calls{"ShowHud", "EnableHome", "ShowReady"}));
  EXPECT_EQ(match().onlineLeftPoint, 0);
  EXPECT_EQ(match().onlineRightPoint, 0);
  ASSERT_EQ(match().p.size(), 1u);
  PlayObject& play = pair(0);
  EXPECT_EQ(play.transform().position(), engine::Vec3(0, 1.5f, 0));
  EXPECT_TRUE(Computer(*play.left));
  EXPECT_TRUE(Human(*play.right));
  EXPECT_TRUE(Wears(*play.left, 3)) << "the opponent's character";
  EXPECT_TRUE(Wears(*play.right, 0)) << "the player's own";
  EXPECT_TRUE(play.cd->activeSelf()) << "the marker over the player's fighter";
  EXPECT_EQ(match().right.get(), play.right.get());
  EXPECT_EQ(match().left, leftBefore) << "online kicks no left fighter";
  const engine::CameraFollow& camera = *match().mainCamera;
  EXPECT_EQ(camera.transform().localScale(), engine::Vec3(1, 1, 1));
  EXPECT_EQ(camera.object().GetComponent<engine::Camera>()->orthographicSize, 3.6f);
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(OnlineMatchTest, TheMissionsAreRecordedBeforeTheStartAdvancesThreeThenThirteen) {
  DrawMissions({{MissionId::WinOnline, 1}, {MissionId::StartOnline, 2}, {MissionId::StartOnlineAgain, 0}});
  match().StartOnline();
  // The values are noted before the start advances anything. DrawMissions goes through a map, so
  // the missions stand in the order of their ids, and 1, 2, 0 is noted while the progress becomes
  // 1, 3, 1.
  EXPECT_EQ(match().lastMissionValue, (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(MissionProgress(),
            (std::map<int, int>{{MissionId::WinOnline, 1}, {MissionId::StartOnline, 3}, {MissionId::StartOnlineAgain, 1}}));
}

TEST_F(OnlineMatchTest, EveryRallyDrawsAnArenaAndAVariantOfItsOwn) {
  Start();
  // Variants are shown and hidden rather than made anew, so their pointers identify them across
  // rallies. Draws may repeat, and asking for more than five different ones in 20 rallies leaves
  // room for that.
  std::set<const engine::Object*> fields;
  for (int rally = 0; rally < 20; ++rally) {
    match().RestartOnline();
    for (const Map& map : match().maps)
      for (const auto& variant : map.maps)
        if (variant->activeSelf()) fields.insert(variant.get());
  }
  EXPECT_GT(fields.size(), 5u);
}

struct PointCase {
  const char* name;
  bool playerScores;
  Calls hud;
  int missionsAdvanced;  // missions 1 and 2, each
};
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class OnlinePointTest : public OnlineMatchTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(OnlinePointTest, APointFreezesTheRallyCoversTheWayOutAndLeadsToTheNextRally) {
  DrawMissions({{MissionId::ScoreOnline, 0}, {MissionId::ScoreOnlineAgain, 0}, {MissionId::WinOnline, 0}});
  Start();
  Time::SetTimeScale(1);  // the rally under way
  const engine::Handle<engine::Object> decided(pair(0).object());
  GetParam().playerScores ? PlayerScores() : ComputerScores();

  EXPECT_EQ(match().onlineRightPoint, GetParam().playerScores ? 1 : 0);
  EXPECT_EQ(match().onlineLeftPoint, GetParam().playerScores ? 0 : 1);
  EXPECT_EQ(screens->Take(), GetParam().hud);
  EXPECT_EQ(NewSounds(), (Calls{"score", "slotwin"}));
  EXPECT_EQ(Time::timeScale(), 0);
  const int moved = GetParam().missionsAdvanced;
  EXPECT_EQ(MissionProgress(),
            (std::map<int, int>{{MissionId::ScoreOnline, moved}, {MissionId::ScoreOnlineAgain, moved}, {MissionId::WinOnline, 0}}));

  // 2.2 s are 132 frames, counted here at time scale 0: after 131 the decided pair is still
  // current, and one more frame replaces it.
  game.Frames(kRallyPauseFrames - 1);
  EXPECT_EQ(match().p.back(), decided) << "the decided rally stands for 2.2 s of real time";
  game.Frames(1);
  EXPECT_EQ(screens->Take(), (Calls{"EnableHome", "ShowReady"}));
  ASSERT_EQ(match().p.size(), 1u);
  EXPECT_NE(match().p.back(), decided);
  EXPECT_FALSE(match().isLeftPlayerWin || match().isRightPlayerWin);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, OnlinePointTest,
    ::testing::Values(PointCase{"the_players_point", true, {"IncreaseRightScore", "HideLeaveDialog", "DisableHome"}, 1},
                      PointCase{"the_computers_point", false, {"IncreaseLeftScore", "HideLeaveDialog", "DisableHome"}, 0}),
    ::testing::PrintToStringParamName());

struct ResultCase {
  const char* name;
  std::string points;
  std::map<int, int> missions;  // after the match, from all at 0
  const char* screen;
  const char* sound;
};
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class OnlineResultTest : public OnlineMatchTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(OnlineResultTest, TheFifthPointEndsTheMatchWithItsMissionsAndAfterTheInterstitialItsScreen) {
  const std::vector<int> ids = {MissionId::WinOnline,     MissionId::ScoreOnline,   MissionId::ScoreOnlineAgain,
                                MissionId::WinOnlineAgain, MissionId::WinOnlineThird, MissionId::WinOnlineFlawless};
  // A held interstitial stays open until the test releases it, which separates what comes before
  // the ad from what its end brings.
  game.ads().settings().holdRequests = true;
  Start();
  std::map<int, int> none;
  for (int id : ids) none[id] = 0;
  DrawMissions(none);  // all six current, so every advance shows
  Play(GetParam().points);

  std::map<int, int> expected = none;
  for (const auto& [id, value] : GetParam().missions) expected[id] = value;
  EXPECT_EQ(MissionProgress(), expected);
  // Play ran no frame after the winning point, so 65 frames fall one short of the 1.1 s pause and
  // the 66th makes the request.
  game.Frames(kResultPauseFrames - 1);
  EXPECT_EQ(game.ads().heldInterstitials(), 0);
  game.Frames(1);
  ASSERT_EQ(game.ads().heldInterstitials(), 1);
  screens->Take();
  NewSounds();
  // The ad log keeps its earlier calls, so its length now is the index of the first call after the
  // release.
  const size_t callsBefore = game.ads().calls().size();

  ASSERT_TRUE(game.ads().ReleaseInterstitial());
  EXPECT_EQ(screens->Take(), (Calls{"ShowModeMenu", GetParam().screen}));
  EXPECT_EQ(game.ads().calls().at(callsBefore), "ShowBanner");
  EXPECT_EQ(NewSounds(), Calls{GetParam().sound});
  EXPECT_TRUE(match().p.empty());
  EXPECT_TRUE(MusicStoppedLast());
  EXPECT_EQ(Time::timeScale(), 0) << "the online result screens unfreeze when they show";
}

// PCPCPCPCC gives the player 4 points and the computer 5, so missions 1 and 2 reach 4 and the win
// missions stay at 0. Both wins advance 0, 14 and 15 by one; mission 16 moves at 5 to 0 but not at
// 5 to 4.
INSTANTIATE_TEST_SUITE_P(
    Matches, OnlineResultTest,
    ::testing::Values(ResultCase{"lost_4_to_5", "PCPCPCPCC", {{1, 4}, {2, 4}}, "ShowLose", "lose"},
                      ResultCase{"won_5_to_0", "PPPPP", {{0, 1}, {1, 5}, {2, 5}, {14, 1}, {15, 1}, {16, 1}}, "ShowWin", "win"},
                      ResultCase{"won_5_to_4", "CCCCPPPPP", {{0, 1}, {1, 5}, {2, 5}, {14, 1}, {15, 1}}, "ShowWin", "win"}),
    ::testing::PrintToStringParamName());

// Leaving the match clears its pair, which still steps once before the frame ends: a head
// that lands in that step decides nothing, and no next rally follows the player to the menu.
TEST_F(OnlineMatchTest, AHeadThatLandsInTheFrameThePairIsClearedScoresNothing) {
  DrawMissions({{MissionId::ScoreOnline, 0}, {MissionId::ScoreOnlineAgain, 0}, {MissionId::WinOnline, 0}});
  Start();
  Time::SetTimeScale(1);
  // Taken before the clearing, because pair(0) needs an entry in p; the fighter itself lasts until
  // the frame ends.
  Player& opponent = *pair(0).left;
  match().ClearPlayer();
  Land(opponent);
  EXPECT_EQ(match().onlineRightPoint, 0);
  EXPECT_FALSE(match().isRightPlayerWin);
  EXPECT_EQ(Time::timeScale(), 1);
  // One frame past the rally pause, so a next rally scheduled by the landing would have left its
  // calls in the record.
  game.Frames(kRallyPauseFrames + 1);
  EXPECT_TRUE(screens->Take().empty()) << "no point shown, no rally set up";
  EXPECT_TRUE(match().p.empty());
  EXPECT_EQ(MissionProgress()[MissionId::ScoreOnline], 0);
}

TEST_F(OnlineMatchTest, WithoutItsScreensTheMatchDoesNotStart) {
  // The start has to back out before it changes anything, including the two missions it would
  // otherwise advance.
  match().screens.online.reset();
  DrawMissions({{MissionId::StartOnline, 0}, {MissionId::StartOnlineAgain, 0}, {MissionId::WinOnline, 0}});
  match().StartOnline();
  EXPECT_TRUE(match().p.empty());
  EXPECT_EQ(MissionProgress()[MissionId::StartOnline], 0);
  EXPECT_TRUE(game.IsActive("UI/name")) << "the screens stay as they were";
}

}  // namespace
