/*
 * Plays rumble matches on a real match object and checks how each fall lowers the team count,
 * decides the map and moves the ladder. The fixture swaps the rumble's screens for a fake that
 * records calls, and Take hands over those made since it was last asked. Tests start a ladder
 * step, bring heads down with Land, then step frames through the pause that follows a decision. A
 * start leaves the time scale at 0, so a test that needs game time sets it to 1 itself.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ModeMatchFixture.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/render/CameraFollow.h"
#include "profile/MissionId.h"

using engine::Time;
using Calls = std::vector<std::string>;

namespace {

// The pauses run while the time scale is 0, so these are frames of real time. Tests step one frame
// short, 131 here, to see that nothing has happened yet, then one more.
constexpr int kWinPauseFrames = 132;   // 2.2 s at 60 frames a second
constexpr int kLosePauseFrames = 66;   // 1.1 s

class RumbleMatchTest : public ModeMatchFixture {
 protected:
  void SetUp() override {
    screens = &testing_support::Install<testing_support::FakeRumbleScreens>(match().screens.rumble);
    match().gameMode = GameMode::Rumble;
    GameManager::ins->SetUsedCharacter(1);
  }
  // The rumble of ladder step `step`, standing behind its ready prompt; its computers kick not.
  void Start(int step) {
    // The step goes in first because StartRumble takes no argument and reads it from the profile.
    // The computers can be stopped only once their pairs stand, and NewSounds comes last to drop
    // what the start played.
    GameManager::ins->SetRumbleMap(step);
    match().StartRumble();
    PlayMatchMusic();
    StopTheComputers();
    NewSounds();
  }
  static int Teams(int step) { return GameManager::ins->rumbleData.rumbleData.at(step).characterNumber; }
  // The pair of team `index` (0 the player's).
  PlayObject& team(int index) {
    // The order in p is not the order of the teams: with six teams the player's, index 0, stands
    // at pair(5). Hence the search by index, which throws when no pair matches.
    for (size_t i = 0; i < match().p.size(); ++i)
      if (pair(i).index == index) return pair(i);
    throw std::out_of_range("no such team");
  }

  // Kept for reading the recorded calls; it must not be used once a test has reset the match's own
  // slot.
  testing_support::FakeRumbleScreens* screens = nullptr;
};

TEST_F(RumbleMatchTest, StartPutsUpOnePairPerTeamWithThePlayersTeamInTheMiddle) {
  const int step = 6;
  const int teams = Teams(step);
  ASSERT_EQ(teams, 6) << "the last step fills the arena";
  GameManager::ins->SetRumbleMap(step);
  match().StartRumble();

  EXPECT_EQ(screens->Take(), Calls{"ShowHud"});
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(match().rumbleTeams, teams);
  ASSERT_EQ(match().p.size(), static_cast<size_t>(teams));
  std::set<int> indices;
  // The places come from the same function the match uses, so the floats can be compared exactly.
  const std::vector<float> places = match().rumbleSettings.StartPlaces(teams);
  std::set<float> taken;
  for (size_t i = 0; i < match().p.size(); ++i) {
    PlayObject& play = pair(i);
    indices.insert(play.index);
    EXPECT_TRUE(Computer(*play.left)) << play.index;
    EXPECT_EQ(Human(*play.right), play.index == 0) << play.index;
    const engine::Vec3 at = play.transform().position();
    EXPECT_EQ(at.y, 1.5f);
    EXPECT_TRUE(std::find(places.begin(), places.end(), at.x) != places.end()) << at.x;
    taken.insert(at.x);
    // The player's pair is the exception, its cd being active; it is checked after the loop.
    if (play.index == 0) continue;
    EXPECT_FALSE(play.cd->activeSelf());
  }
  EXPECT_EQ(indices.size(), static_cast<size_t>(teams));
  EXPECT_EQ(taken.size(), places.size()) << "each team in a place of its own";
  EXPECT_EQ(pair(teams - 1).index, 0) << "the player's team is put up last";
  PlayObject& own = team(0);
  EXPECT_EQ(own.transform().position(), engine::Vec3(places[RumbleSettings::PlayerPlace(teams)], 1.5f, 0));
  EXPECT_TRUE(own.cd->activeSelf());
  EXPECT_TRUE(Wears(*own.right, 1)) << "the player's own character";
  EXPECT_EQ(match().right.get(), own.right.get());
  // The arena of the step's map, its first variant.
  const int mapId = GameManager::ins->rumbleRewardData.rumbleRewardData[step].mapId;
  EXPECT_TRUE(match().maps[mapId].maps[0]->activeSelf());
  game.Frames(2);
  EXPECT_EQ(match().mainCamera->targetPosition(), own.obj->transform().position().xy()) << "the camera follows the player";
}

TEST_F(RumbleMatchTest, TheLastComputerTeamDownWinsTheMapAndTheClaimFollowsAfterTwoPointTwoSeconds) {
  // Held requests keep the interstitial open until the test releases it, which separates the end
  // of the pause from the claim.
  game.ads().settings().holdRequests = true;
  Start(0);  // two teams: the first computer fall wins
  screens->Take();
  // With time running before the fall, the 0 checked below can only come from the win.
  Time::SetTimeScale(1);
  Land(*team(1).left);

  EXPECT_EQ(match().rumbleTeams, 1);
  EXPECT_EQ(screens->Take(), (Calls{"DecreaseTeam 1", "ShowConfetti", "Win"}));
  // The ladder moves at the fall itself, before the pause and the interstitial.
  EXPECT_EQ(GameManager::ins->RumbleMap(), 1);
  EXPECT_EQ(Time::timeScale(), 0);
  game.Frames(kWinPauseFrames - 1);
  EXPECT_EQ(game.ads().heldInterstitials(), 0);
  game.Frames(1);
  ASSERT_EQ(game.ads().heldInterstitials(), 1);
  NewSounds();
  ASSERT_TRUE(game.ads().ReleaseInterstitial());
  EXPECT_EQ(screens->Take(), (Calls{"ShowModeMenu", "ShowClaim 1"}));
  EXPECT_EQ(NewSounds(), Calls{"win"});
  EXPECT_TRUE(game.ads().bannerShown());
  EXPECT_TRUE(match().p.empty());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(MusicStoppedLast());
}

// The computer partner of the player's own pair counts for the player's team.
TEST_F(RumbleMatchTest, AFallOfThePlayersTeamLosesTheMapAtOnceAndTheLadderStartsAgain) {
  // A loss sets the ladder to 0, so each round puts it back to step 3 through Start.
  for (const bool partner : {true, false}) {
    Start(3);
    screens->Take();
    Time::SetTimeScale(1);
    Land(partner ? *team(0).left : *team(0).right);
    EXPECT_EQ(match().rumbleTeams, Teams(3) - 1);
    EXPECT_EQ(screens->Take(), Calls{"DecreaseTeam 3"});
    EXPECT_EQ(GameManager::ins->RumbleMap(), 0);
    EXPECT_EQ(Time::timeScale(), 0);
    game.Frames(kLosePauseFrames - 1);
    EXPECT_FALSE(match().p.empty());
    game.Frames(1);  // the scripted interstitial closes at once
    EXPECT_EQ(screens->Take(), (Calls{"ShowModeMenu", "ShowLose"}));
    EXPECT_TRUE(match().p.empty());
    EXPECT_EQ(Time::timeScale(), 1);
  }
}

// The count goes down by fallen fighters, not by whole teams: 4, 3 after the first head, still 3
// when it lands again, 2 after its partner, 1 after a fighter of team 2. The map is then won
// although team 3 has not been touched.
TEST_F(RumbleMatchTest, EachFighterCountsOnceAndTheTwoOfAComputerTeamCountApart) {
  Start(3);  // four teams
  screens->Take();
  Land(*team(1).left);
  Land(*team(1).left);  // the same head again
  EXPECT_EQ(match().rumbleTeams, 3);
  Land(*team(1).right);
  EXPECT_EQ(match().rumbleTeams, 2) << "the pair's second fighter counts too";
  EXPECT_EQ(screens->Take(), (Calls{"DecreaseTeam 3", "DecreaseTeam 2"}));
  EXPECT_EQ(GameManager::ins->RumbleMap(), 3) << "not decided yet";
  Land(*team(2).left);
  EXPECT_EQ(GameManager::ins->RumbleMap(), 4) << "down to one team: won";
}

TEST_F(RumbleMatchTest, AFallenFighterGoesElevenHundredthsOfPlayLaterAndItsPartnerStays) {
  Start(3);
  PlayObject& computers = team(1);
  // Handles turn false when their object is destroyed, so they can be asked after the removal
  // where a plain reference could not.
  const engine::Handle<engine::Object> fallen(computers.left->object().parent());
  const engine::Handle<engine::Object> partner(computers.right->object().parent());
  Land(*computers.left);
  game.Frames(30);
  EXPECT_TRUE(fallen) << "frozen, nothing goes";
  Time::SetTimeScale(1);
  // Six frames are 0.1 s, short of 0.11; the seventh makes about 0.117 and passes it.
  game.Frames(6);  // 0.1 s of play
  EXPECT_TRUE(fallen);
  game.Frames(1);
  EXPECT_FALSE(fallen);
  EXPECT_TRUE(partner);
  EXPECT_TRUE(computers.right) << "the pair stays with its other fighter";
}

TEST_F(RumbleMatchTest, WinningTheSeventhMapSetsSevenAndAdvancesMissionTenOnce) {
  DrawMissions({{MissionId::WinRumbleLadder, 0}, {MissionId::WinOnline, 0}, {MissionId::ScoreOnline, 0}});
  Start(6);
  // One fall in each of teams 1 to 5 takes the count from 6 to 1, which decides the map.
  for (int index = 1; index < Teams(6); ++index) Land(*team(index).left);
  EXPECT_EQ(GameManager::ins->RumbleMap(), 7);
  EXPECT_EQ(MissionProgress()[MissionId::WinRumbleLadder], 1);
}

// Both fall in one physics step, the last computer fighter first: the map is won, and the
// player's fall after it in the same step no longer counts (it lost the won map, the ladder
// started again, and a lose screen came after the claim).
TEST_F(RumbleMatchTest, AFallInTheStepThatDecidedTheMapCountsNothing) {
  game.ads().settings().holdRequests = true;
  Start(0);
  screens->Take();
  Land(*team(1).left);
  // No frame is stepped between the two landings, so this one meets a map already decided.
  Land(*team(0).right);
  EXPECT_EQ(GameManager::ins->RumbleMap(), 1);
  EXPECT_EQ(match().rumbleTeams, 1);
  EXPECT_EQ(screens->Take(), (Calls{"DecreaseTeam 1", "ShowConfetti", "Win"}));
  // A loss pause is 66 frames, so a second end started by the player's fall would have asked for
  // its interstitial well within these 132.
  game.Frames(kWinPauseFrames);
  EXPECT_EQ(game.ads().heldInterstitials(), 1) << "one end, not two";
}

TEST_F(RumbleMatchTest, WithoutItsScreensOrOnAFinishedLadderTheRumbleDoesNotStart) {
  GameManager::ins->SetRumbleMap(7);
  match().StartRumble();
  EXPECT_TRUE(match().p.empty()) << "7: the last map is won; the ladder's screen starts it again first";
  EXPECT_EQ(GameManager::ins->RumbleMap(), 7);
  EXPECT_EQ(screens->Take(), Calls{});
  match().screens.rumble.reset();
  // Step 2 is a playable one, so only the missing screens can keep this start from putting up
  // pairs.
  GameManager::ins->SetRumbleMap(2);
  match().StartRumble();
  EXPECT_TRUE(match().p.empty());
  EXPECT_EQ(match().rumbleTeams, 0);
}

}  // namespace
