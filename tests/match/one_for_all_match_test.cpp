/*
 * Plays single floors of the one-for-all mode on the headless game. A test fixes the floor and the
 * wins it needs, starts the match, then reports falling heads through Decide or lets frames pass.
 * The controller answers through a fake screen set that records its calls, and through the stored
 * floor and the time scale. The clock stands at 0 after a start, so tests that need play to
 * advance set the scale to 1 themselves.
 */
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


class OneForAllMatchTest : public ModeMatchFixture {
 protected:
  void SetUp() override {
    // The fake fills the controller's own slot, since StartOneForAll sets up nothing while that
    // slot is empty; the pointer is kept to read back the calls.
    screens = &testing_support::Install<testing_support::FakeOneForAllScreens>(match().screens.oneForAll);
    match().gameMode = GameMode::OneForAll;
    match().oneForAllMap = 2;
  }
  // Floor `floor` of the tower, its bouts to win set to `team`, standing behind its ready prompt;
  // its computers kick not.
  void Start(int floor, int team) {
    // The target is overwritten in the loaded reward table, so a test does not depend on the
    // number stored there. StopTheComputers has to follow the start, because it walks the pairs
    // the start creates. Calls and sounds are taken last, which leaves a test with what happens
    // from here on.
    GameManager::ins->oneForAllRewardData.oneForAllRewardData.at(floor).team = team;
    GameManager::ins->SetOneForAllFloor(floor);
    match().StartOneForAll();
    StopTheComputers();
    PlayMatchMusic();
    screens->Take();
    NewSounds();
  }
  // The bout of arena `index` decided by the fall of the computer's fighter or of the player's.
  void Decide(int index, bool playerWins) { Land(playerWins ? *pair(index).left : *pair(index).right); }

  testing_support::FakeOneForAllScreens* screens = nullptr;
};

TEST_F(OneForAllMatchTest, StartPutsUpFourBoutsInTheMapsFourBoutArenaUnderAFixedCamera) {
  match().oneForAllTeams = 3;
  match().oneForAllTeamDie = 2;
  GameManager::ins->SetOneForAllFloor(1);
  match().StartOneForAll();

  EXPECT_EQ(screens->Take(), (Calls{"ShowHud", "UpdateTextCount 30"}));
  EXPECT_EQ(match().oneForAllTeams, 0);
  EXPECT_EQ(match().oneForAllTeamDie, 0);
  ASSERT_EQ(match().p.size(), 4u);
  const engine::Handle<Player>* fighters[] = {&match().right, &match().right2, &match().right3, &match().right4};
  const float places[] = {-4.5f, -1.5f, 1.5f, 4.5f};
  for (int i = 0; i < 4; ++i) {
    PlayObject& play = pair(i);
    EXPECT_EQ(play.index, i);
    EXPECT_EQ(play.transform().position(), engine::Vec3(places[i], 1.5f, 0));
    EXPECT_TRUE(play.cd->activeSelf());
    EXPECT_TRUE(Computer(*play.left));
    EXPECT_TRUE(Human(*play.right));
    EXPECT_EQ(fighters[i]->get(), play.right.get()) << i;
  }
  // The four-bout layout of map 2 alone, with its dividers; no arena of the other modes.
  for (size_t m = 0; m < match().maps.size(); ++m) {
    for (const auto& variant : match().maps[m].maps) EXPECT_FALSE(variant->activeSelf()) << m;
    EXPECT_EQ(match().oneForAllMaps[m].maps.at(0)->activeSelf(), m == 2) << m;
  }
  int dividers = 0;
  for (const engine::Object* piece : match().oneForAllMaps[2].maps[0]->children()) dividers += piece->name() == "Divider";
  EXPECT_EQ(dividers, 3);
  EXPECT_TRUE(match().bgs[2]->activeSelf());

  // Fixed over the middle of the four bouts, as the arenas' file frames them.
  const engine::CameraFollow& camera = *match().mainCamera;
  const OneForAllView& view = match().oneForAllView;
  // With no target to follow, the camera rests at x 0, the midpoint of the places from -4.5 to
  // 4.5.
  EXPECT_EQ(camera.targetCount(), 0);
  EXPECT_EQ(camera.transform().position(), engine::Vec3(0, view.centreY, -10));
  EXPECT_EQ(camera.transform().localScale(), engine::Vec3(1, 1, 1));
  EXPECT_EQ(camera.object().GetComponent<engine::Camera>()->orthographicSize, view.orthographicSize);
  // A window narrower than the bouts zooms out to show all four.
  ASSERT_TRUE(camera.frame());
  EXPECT_EQ(camera.frame()->showWidth, view.showWidth);
  EXPECT_EQ(camera.frame()->right - camera.frame()->left, view.showWidth);
}

// Each bout in order: its arena, and whether the player won it; then the floor's end.
struct FloorCase {
  const char* name;
  int team;
  std::vector<std::pair<int, bool>> bouts;
  Calls hud;         // after the start's calls
  int floorAfter;    // starting on floor 1; -1 while the floor is undecided
};
void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.name; }

class OneForAllFloorTest : public OneForAllMatchTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(OneForAllFloorTest, TheBoutsDecideTheFloorByItsTeam) {
  const FloorCase& c = GetParam();
  Start(1, c.team);
  Time::SetTimeScale(1);
  // No frame runs between the falls, so the pairs still stand and no countdown step mixes with the
  // recorded calls.
  for (const auto& [index, won] : c.bouts) Decide(index, won);
  EXPECT_EQ(screens->Take(), c.hud);
  if (c.floorAfter < 0) {
    EXPECT_EQ(GameManager::ins->OneForAllFloor(), 1);
    EXPECT_EQ(Time::timeScale(), 1) << "played on";
    // 66 frames at scale 1 are 1.1 s of play: the countdown passes one second, from 30 to 29, and
    // no result screen comes.
    game.Frames(kResultPauseFrames);
    EXPECT_EQ(screens->Take(), Calls{"UpdateTextCount 29"}) << "only the countdown goes on";
    return;
  }
  EXPECT_EQ(GameManager::ins->OneForAllFloor(), c.floorAfter);
  game.Frames(kResultPauseFrames);
  // The claim names the floor just won, 1, although the stored floor is already 2; a lost floor
  // stores 0 and shows the lose screen.
  EXPECT_EQ(screens->Take(), (Calls{"ShowModeMenu", c.floorAfter > 1 ? "ShowClaim 1" : "ShowLose"}));
  EXPECT_TRUE(match().p.empty());
  EXPECT_EQ(Time::timeScale(), 1);
}

// A floor ends at its target of wins or when four bouts are decided, not as soon as the target is
// out of reach: with target 4, a first loss leaves play going. With target 3, win, loss, loss, win
// makes 2 wins in 4 bouts, so the stored floor drops to 0. A win that ends the floor is still
// shown by IncreaseTeams, while a loss in the last bout gives DisablePause without DecreaseTeams.
INSTANTIATE_TEST_SUITE_P(
    Floors, OneForAllFloorTest,
    ::testing::Values(
        FloorCase{"team_1_the_first_win_wins", 1, {{2, true}}, {"IncreaseTeams 2", "DisablePause"}, 2},
        FloorCase{"team_4_a_loss_and_the_floor_goes_on", 4, {{0, false}, {1, true}}, {"DecreaseTeams 0", "IncreaseTeams 1"}, -1},
        FloorCase{"team_4_lost_when_all_four_are_decided", 4, {{0, false}, {1, true}, {2, true}, {3, true}},
                  {"DecreaseTeams 0", "IncreaseTeams 1", "IncreaseTeams 2", "IncreaseTeams 3", "DisablePause"}, 0},
        FloorCase{"team_2_won_in_the_last_bout", 2, {{0, true}, {1, false}, {2, false}, {3, true}},
                  {"IncreaseTeams 0", "DecreaseTeams 1", "DecreaseTeams 2", "IncreaseTeams 3", "DisablePause"}, 2},
        FloorCase{"team_3_the_last_win_one_short", 3, {{0, true}, {1, false}, {2, false}, {3, true}},
                  {"IncreaseTeams 0", "DecreaseTeams 1", "DecreaseTeams 2", "IncreaseTeams 3", "DisablePause"}, 0},
        FloorCase{"team_2_the_last_bout_lost", 2, {{0, true}, {1, false}, {2, false}, {3, false}},
                  {"IncreaseTeams 0", "DecreaseTeams 1", "DecreaseTeams 2", "DisablePause"}, 0}),
    ::testing::PrintToStringParamName());

TEST_F(OneForAllMatchTest, ABoutCountsOnceEvenWhenItsSecondHeadLandsBeforeThePairGoes) {
  // Target 4 keeps the floor open after the first fall, so a second count of the same bout would
  // show in the counters and the calls.
  Start(0, 4);
  Decide(1, false);
  Decide(1, true);  // the computer's head of the same bout
  Decide(1, false);
  EXPECT_EQ(screens->Take(), Calls{"DecreaseTeams 1"});
  EXPECT_EQ(match().oneForAllTeamDie, 1);
  EXPECT_EQ(match().oneForAllTeams, 0);
}

TEST_F(OneForAllMatchTest, TheCountdownShowsEachSecondOfPlayHoldsWhileFrozenAndLosesAtNought) {
  Start(2, 4);
  for (int bout = 0; bout < 3; ++bout) Decide(bout, true);  // three wins of four: not enough yet
  screens->Take();
  game.Frames(10 * kFramesPerSecond);
  EXPECT_EQ(screens->Take(), Calls{}) << "the ready prompt holds the countdown";
  Time::SetTimeScale(1);
  game.Frames(kFramesPerSecond - 1);
  EXPECT_EQ(screens->Take(), Calls{});
  game.Frames(1);
  EXPECT_EQ(screens->Take(), Calls{"UpdateTextCount 29"});
  // 29 less 13 s of play is 16, and the 5 s at scale 0 take nothing off. Another 16 s less one
  // frame end on 1; the frame after that completes 1 + 13 + 16 = 30 s.
  game.Frames(13 * kFramesPerSecond);
  Time::SetTimeScale(0);  // the pause screen
  game.Frames(5 * kFramesPerSecond);
  EXPECT_EQ(screens->calls.back(), "UpdateTextCount 16");
  Time::SetTimeScale(1);
  game.Frames(16 * kFramesPerSecond - 1);
  EXPECT_EQ(screens->calls.back(), "UpdateTextCount 1");
  EXPECT_EQ(GameManager::ins->OneForAllFloor(), 2);
  game.Frames(1);  // 30 s of play
  EXPECT_EQ(GameManager::ins->OneForAllFloor(), 0);
  EXPECT_EQ(Time::timeScale(), 0);
  game.Frames(kResultPauseFrames);
  EXPECT_EQ(screens->calls.back(), "ShowLose");
}

TEST_F(OneForAllMatchTest, WinningTheFourthFloorSetsFourAndAdvancesMissionElevenOnce) {
  DrawMissions({{MissionId::WinOneForAllTower, 0}, {MissionId::WinOnline, 0}, {MissionId::ScoreOnline, 0}});
  // Floors count from 0, so 3 is the fourth, and one win takes it. Stored floor and mission both
  // move in the deciding fall itself, before a frame runs.
  Start(3, 1);
  Decide(0, true);
  EXPECT_EQ(GameManager::ins->OneForAllFloor(), 4);
  EXPECT_EQ(MissionProgress()[MissionId::WinOneForAllTower], 1);
  EXPECT_EQ(Time::timeScale(), 0);
  game.Frames(kResultPauseFrames);
  EXPECT_EQ(screens->calls.back(), "ShowClaim 3") << "the chest of the fourth floor, whatever the counter shows by then";
}

// The deciding win and another bout's loss in one physics step: the floor stays won (and is
// not sent back to its start with a lose screen after the claim).
TEST_F(OneForAllMatchTest, AFallInTheStepThatDecidedTheFloorCountsNothing) {
  // Target 1 lets bout 0 decide the floor. The three losses after it would bring the decided bouts
  // to four, yet the stored floor stays at 2.
  Start(1, 1);
  Decide(0, true);
  for (int bout = 1; bout < 4; ++bout) Decide(bout, false);
  EXPECT_EQ(screens->Take(), (Calls{"IncreaseTeams 0", "DisablePause"}));
  EXPECT_EQ(GameManager::ins->OneForAllFloor(), 2);
  game.Frames(kResultPauseFrames);
  EXPECT_EQ(screens->Take(), (Calls{"ShowModeMenu", "ShowClaim 1"}));
}

TEST_F(OneForAllMatchTest, AFallenFighterGoesElevenHundredthsOfPlayLater) {
  Start(0, 4);
  // The fighter's object is its head; the handle watches the parent and turns empty once that is
  // destroyed.
  const engine::Handle<engine::Object> fallen(pair(3).right->object().parent());
  Decide(3, false);
  Time::SetTimeScale(1);
  // 0.11 s is 6.6 frames of 1/60 s, so the fighter still stands after six frames and is gone on
  // the seventh.
  game.Frames(6);
  EXPECT_TRUE(fallen);
  game.Frames(1);
  EXPECT_FALSE(fallen);
  EXPECT_TRUE(pair(3).left) << "the computer's fighter stays";
}

TEST_F(OneForAllMatchTest, WithoutItsScreensOrPastTheTopFloorTheFloorDoesNotStart) {
  GameManager::ins->SetOneForAllFloor(4);
  match().StartOneForAll();
  EXPECT_TRUE(match().p.empty()) << "4: the tower is climbed; its screen starts it again first";
  EXPECT_EQ(screens->Take(), Calls{});
  match().screens.oneForAll.reset();
  // Back on a playable floor, so the empty screen slot is what keeps this second start from doing
  // anything.
  GameManager::ins->SetOneForAllFloor(0);
  match().StartOneForAll();
  EXPECT_TRUE(match().p.empty());
  EXPECT_FALSE(match().countTimeOneForAll);
}

}  // namespace
