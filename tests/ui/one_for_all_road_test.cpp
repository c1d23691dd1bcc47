// The one-for-all road as a player walks it, from the home screen up the tower: a floor's
// briefing, its four bouts against the clock, the chest of a floor won, a floor lost at the
// clock and the tower starting again; on a desktop window and on a phone held sideways. Each
// stop writes a picture to build/screenshots for people to look at. And the climb of all four
// floors to the top chest, after which the tower starts again.
#include <set>

#include "support/RoadScreens.h"
#include "OneForAllWalk.h"
#include "profile/MissionId.h"
#include "ui/modes/UIPopupOneForAll.h"

namespace one_for_all {
namespace {

using testing_support::Screen;

// The tower as it stands: only floor `current` has its button and its light; the floors above
// it show their stars, those below their ticks.
void ExpectTower(testing_support::GameHarness& game, int current) {
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(game.IsActive(At(kTower, "pressBtns", k)), k == current) << k;
    EXPECT_EQ(game.IsActive(At(kTower, "objs", k)), k == current) << k;
    EXPECT_EQ(game.IsActive(At(kTower, "starImgs", k)), k > current) << k;
    EXPECT_EQ(game.IsActive(At(kTower, "clearedImgs", k)), k < current) << k;
  }
}

class OneForAllRoadTest : public OneForAllWalk, public ::testing::WithParamInterface<Screen> {
 protected:
  void Shot(const std::string& stop) { game.Screenshot(std::string("one_for_all_") + GetParam().name + "_" + stop); }
};

TEST_P(OneForAllRoadTest, ClimbsAFloorLosesTheNextAtTheClockAndTheTowerStartsAgain) {
  ASSERT_TRUE(game.player().Resize(GetParam().width, GetParam().height));
  DrawMissions({{MissionId::StartOneForAllTower, 0}, {MissionId::WinOneForAllTower, 0}, {MissionId::WinOnline, 0}});

  // The tower, to its music, on its first floor.
  EnterTower();
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::OneForAll);
  EXPECT_FALSE(game.IsActive("UI/mainMenu/general"));
  ExpectTower(game, 0);
  game.WaitReal(0.5);
  Shot("1_tower");

  // The briefing: the floor's rule and a drawn arena, any but the random row; closed and opened again.
  ASSERT_TRUE(game.Tap(At(kTower, "pressBtns", 0)));
  const GameManager& profile = *GameManager::ins;
  EXPECT_EQ(game.Text(kBriefing + "/missionTxt"), "Rule: Defeat " + std::to_string(Team()) + " enemies");
  EXPECT_EQ(game.Text(kBriefing + "/floorTxt"), "Floor 1");
  const int arena = match().oneForAllMap;
  EXPECT_LT(arena, profile.mapData.arenaCount());
  EXPECT_EQ(game.Text(kBriefing + "/mapNameTxt"), profile.mapData.mapData[arena].mapName);
  game.WaitReal(0.3);
  Shot("2_briefing");
  ASSERT_TRUE(game.Tap(kBriefing + "/backBtn"));
  EXPECT_FALSE(game.IsActive(kBriefing));

  // Fight: the first floor's fight counts for its mission; the floor stands behind its prompt.
  StartFloor();
  EXPECT_EQ(MissionProgress()[MissionId::StartOneForAllTower], 1);
  EXPECT_TRUE(game.IsActive(kHud));
  EXPECT_EQ(game.Text(kHud + "/countTxt"), "0:30");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(game.Text(kReady + "/fourBouts/hint"), "Tap to start");
  game.WaitReal(0.3);
  Shot("3_ready");
  // The prompt names the keys once the player touches the keyboard, a key that starts nothing.
  game.Key('x');
  EXPECT_EQ(game.Text(kReady + "/fourBouts/hint"), "Press D, F, J or K");
  EXPECT_EQ(engine::Time::timeScale(), 0);

  // A finger on the prompt over the second bout starts the floor; the buttons kick.
  ASSERT_TRUE(game.Tap(kReady + "/rightBtn2"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  ASSERT_TRUE(game.Tap(At(kHud, "jumpBtns", 1)));
  game.Key(kKeys[2]);
  EXPECT_EQ(kicks, (std::array<int, 4>{0, 1, 1, 0}));
  ASSERT_TRUE(game.WaitGame(2));
  EXPECT_EQ(game.Text(kHud + "/countTxt"), "0:28");
  Shot("4_bouts");

  // Two computers fall (of bouts nobody kicked): a star pops for each, and the second wins the
  // floor at once.
  Decide(3, true);
  game.WaitReal(0.1);
  Shot("5_star");
  Decide(0, true);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(profile.OneForAllFloor(), 1);

  // The chest of the first floor: its coins in both coin texts; opened, the second coin alone.
  ASSERT_TRUE(game.WaitFor(kClaim, 5));
  EXPECT_EQ(game.Text(kClaim + "/titleTxt"), "Floor 1 cleared!");
  const std::string coins = std::to_string(profile.oneForAllRewardData.Floor(0)->rewards.at(0).value);
  EXPECT_EQ(game.Text(kClaim + "/chest/coin/coinTxt"), coins);
  EXPECT_EQ(game.Text(kClaim + "/chest/coin2/coinTxt2"), coins);
  EXPECT_FALSE(game.IsActive(kClaim + "/claimBtn"));
  game.WaitReal(0.5);
  Shot("6_claim");
  ASSERT_TRUE(game.Tap(kClaim + "/openBtn"));
  EXPECT_TRUE(game.IsActive(kClaim + "/chest/aura"));
  game.WaitReal(2);
  EXPECT_TRUE(game.IsActive(kClaim + "/chest/coin2"));
  EXPECT_FALSE(game.IsActive(kClaim + "/chest/coin"));
  EXPECT_FALSE(game.IsActive(kClaim + "/chest/gem"));
  Shot("7_chest_open");
  const int before = Coins();
  ASSERT_TRUE(game.Tap(kClaim + "/claimBtn"));
  EXPECT_EQ(Coins(), before + std::stoi(coins));
  EXPECT_FALSE(game.IsActive(kClaim));
  ExpectTower(game, 1);
  EXPECT_EQ(game.StoredInt("One For All Floor Key"), 1);
  Shot("8_climbed");

  // The second floor: two wins of three, a pause that holds the clock, and the clock's end.
  StartFloor();
  EXPECT_EQ(MissionProgress()[MissionId::StartOneForAllTower], 1) << "only the first floor's fight counts";
  game.Key(kKeys[3]);
  Decide(0, true);
  Decide(1, true);
  ASSERT_TRUE(game.WaitGame(27));
  EXPECT_EQ(game.Text(kHud + "/countTxt"), "0:3");
  game.WaitReal(0.2);
  Shot("9_last_seconds");
  ASSERT_TRUE(game.Tap(kHud + "/pauseBtn"));
  game.WaitReal(2);
  EXPECT_EQ(game.Text(kHud + "/countTxt"), "0:3");
  Shot("10_pause");
  ASSERT_TRUE(game.Tap(kPause + "/closeBtn"));
  ASSERT_TRUE(game.WaitFor(kLose, 6));
  EXPECT_EQ(profile.OneForAllFloor(), 0);
  // A row for each of the player's missions, in their order.
  const auto& missions = profile.Missions();
  for (size_t i = 0; i < missions.size(); ++i)
    EXPECT_EQ(game.Text(kLose + "/content/Content/questObj" + std::to_string(i) + "/missionNameTxt"),
              profile.missionData.missionData.at(missions[i].id).missionName) << i;
  game.WaitReal(0.5);
  Shot("11_lose");

  // Back on the tower, started again; and home.
  ASSERT_TRUE(game.Tap(kLose + "/backBtn"));
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::OneForAll);
  ExpectTower(game, 0);
  ASSERT_TRUE(game.Tap(kTower + "/backBtn"));
  EXPECT_TRUE(game.IsActive(kHome));
  EXPECT_TRUE(match().p.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, OneForAllRoadTest,
                         testing_support::kRoadScreens, testing_support::ScreenName);

class TowerTest : public OneForAllWalk {
 protected:
  void SetUp() override { EnterTower(); }
};

// Each floor's chest pays its own row of the catalog; the fourth floor's too, shown after the
// tower has started again, which it does once that chest is claimed.
TEST_F(TowerTest, TheFourFloorsPayTheirOwnRowsAndTheTopChestStartsTheTowerAgain) {
  DrawMissions({{MissionId::WinOneForAllTower, 0}, {MissionId::StartOneForAllTower, 0}, {MissionId::WinOnline, 0}});
  const auto& floors = GameManager::ins->oneForAllRewardData;
  for (int floor = 0; floor < floors.floorCount(); ++floor) {
    SCOPED_TRACE("floor " + std::to_string(floor));
    ExpectTower(game, floor);
    StartFloor();
    game.Key(kKeys[1]);
    const int team = Team();  // the floor climbs with its last win
    for (int bout = 0; bout < team; ++bout) Decide(bout, true);
    ASSERT_TRUE(game.WaitFor(kClaim, 5));
    EXPECT_EQ(game.Text(kClaim + "/titleTxt"), "Floor " + std::to_string(floor + 1) + " cleared!");
    int coins = 0, diamonds = 0;
    for (const OneForAllReward& reward : floors.Floor(floor)->rewards) {
      (reward.reward == RewardType::Coin ? coins : diamonds) = reward.value;
      EXPECT_EQ(game.Text(kClaim + (reward.reward == RewardType::Coin ? "/chest/coin/coinTxt" : "/chest/gem/diamondTxt")),
                std::to_string(reward.value));
    }
    const int coinsBefore = Coins(), diamondsBefore = Diamonds();
    ASSERT_TRUE(game.Tap(kClaim + "/openBtn"));
    game.WaitReal(2);
    EXPECT_EQ(game.IsActive(kClaim + "/chest/coin2"), floor == 0);
    EXPECT_EQ(game.IsActive(kClaim + "/chest/gem"), floor > 0);
    ASSERT_TRUE(game.Tap(kClaim + "/claimBtn"));
    EXPECT_EQ(Coins(), coinsBefore + coins);
    EXPECT_EQ(Diamonds(), diamondsBefore + diamonds);
  }
  EXPECT_EQ(MissionProgress()[MissionId::WinOneForAllTower], 1);
  EXPECT_EQ(GameManager::ins->OneForAllFloor(), 0);
  ExpectTower(game, 0);
}

TEST_F(TowerTest, LeavingAFloorThroughThePauseScreenStartsTheTowerAgain) {
  StartFloor();
  WinFloor();
  StartFloor();
  game.Key(kKeys[0]);
  ASSERT_TRUE(game.Tap(kHud + "/pauseBtn"));
  ASSERT_TRUE(game.Tap(kPause + "/homeBtn"));
  EXPECT_TRUE(game.IsActive(kHome));
  EXPECT_EQ(game.StoredInt("One For All Floor Key"), 0);
  EXPECT_FALSE(match().countTimeOneForAll);
  EnterTower();
  ExpectTower(game, 0);
}

// A tower left climbed (the game closed on the top floor's chest) starts again when it is shown.
TEST_F(OneForAllWalk, ATowerLeftClimbedStartsAgainAtItsFirstFloor) {
  GameManager::ins->SetOneForAllFloor(GameManager::ins->oneForAllRewardData.floorCount());
  EnterTower();
  ExpectTower(game, 0);
  game.Frames(1);
  EXPECT_EQ(game.StoredInt("One For All Floor Key"), 0);
}

// Each opening of the briefing draws the arena anew, never the random row.
TEST_F(TowerTest, TheBriefingDrawsItsArenaAnewAtEveryOpening) {
  std::set<int> drawn;
  for (int opening = 0; opening < 40; ++opening) {
    ASSERT_TRUE(game.Tap(At(kTower, "pressBtns", 0)));
    drawn.insert(match().oneForAllMap);
    ASSERT_TRUE(game.Tap(kBriefing + "/backBtn"));
  }
  EXPECT_GT(drawn.size(), 3u);
  EXPECT_GE(*drawn.begin(), 0);
  EXPECT_LT(*drawn.rbegin(), GameManager::ins->mapData.arenaCount());
}

}  // namespace
}  // namespace one_for_all
