// The missions overlay: a row per current mission with its progress, and the two claims of
// each, once, for a complete mission; the set replaced when its last reward is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWalk.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/input/KeyNames.h"
#include "platform/io/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "profile/GameManager.h"
#include "ui/menus/MissionImage.h"

namespace menus {
namespace {

// Hands a chosen set of missions to the GameManager, opens the overlay from home and compares its
// rows with the catalog, the balances, the sounds and the stored values. Each test sets its
// missions before it opens the overlay. Claims are made through the rows' own buttons, by tap or
// by key, so they pass through the overlay to the profile and show up again in the row. A set with
// no reward left is replaced, so a test that needs its rows to stay keeps at least one reward
// open.
const std::string kMissions = "UI/mainMenu/mission";
// Rows are numbered by their place in the list from 0, not by mission id: Row(0) ends in
// missionPrfb0 whichever mission it shows.
std::string Row(int position) { return kMissions + "/content/Content/missionPrfb" + std::to_string(position); }

// Mission ids of the catalog and where they stand: a target of 2 at 1 is open, at 2 complete.
constexpr int kTower = 5;     // "Fight on the first floor ... 2 times"
constexpr int kFlawless = 16;  // a target of 1
constexpr int kRegular = 13;

class MissionsTest : public AtHome {
 protected:
  void Draw(const std::vector<Mission>& missions) { GameManager::ins->SetMissions(missions); }
  void Open() { ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/missionBtn2")); }
  // Expected texts and rewards come from the game's own catalog, so a new reward amount needs no
  // change here. The progress values written into the tests do depend on the targets. An id
  // outside the catalog makes at() throw.
  const MissionInfo& Info(int id) const { return GameManager::ins->missionData.missionData.at(id); }
  // The path must lead to an object with an Image that has a sprite.
  std::string Sprite(const std::string& path) {
    return game.Find(path)->GetComponent<engine::ui::Image>()->sprite()->name;
  }
  int Coins() { return GameManager::ins->Coin(); }
  int Diamonds() { return GameManager::ins->Diamond(); }
  int Sounds() { return static_cast<int>(SoundEvents(game).size()); }
  // Needs at least one sound in the log; it is asked only where a paid claim should have added
  // one.
  std::string LastSound() { return SoundEvents(game).back().clip; }
};

TEST_F(MissionsTest, EachRowShowsItsMissionWithItsProgressAndWhetherItIsComplete) {
  // One mission under way at 1 of 2, one complete at 1 of 1, and one not begun.
  Draw({{kTower, 1, false, false}, {kFlawless, 1, false, false}, {kRegular, 0, false, false}});
  Open();
  // Repeats the ids and progress of the set above in the same order, since the rows must keep that
  // order.
  const std::vector<std::pair<int, int>> shown = {{kTower, 1}, {kFlawless, 1}, {kRegular, 0}};
  for (int position = 0; position < 3; ++position) {
    const auto& [id, progress] = shown[position];
    const std::string row = Row(position);
    const MissionInfo& info = Info(id);
    EXPECT_EQ(game.Text(row + "/questNameTxt"), info.missionName);
    EXPECT_EQ(game.Text(row + "/desTxt"), info.description);
    EXPECT_EQ(game.Text(row + "/progressTxt"), std::to_string(progress) + "/" + std::to_string(info.value));
    EXPECT_EQ(game.Text(row + "/coinTxt"), std::to_string(info.coinReward));
    EXPECT_EQ(game.Text(row + "/diamondTxt"), std::to_string(info.gemReward));
    const auto* bar = game.Find(row + "/progressSldr")->GetComponent<engine::ui::Slider>();
    // The bar's range is the target itself, so its value is the plain progress, 1 of 2, and not a
    // fraction.
    EXPECT_EQ(bar->maxValue(), info.value);
    EXPECT_EQ(bar->value(), progress);
    // Reaching the target is enough: 1 >= 2 leaves kTower open, 1 >= 1 makes kFlawless complete.
    const bool complete = progress >= info.value;
    // The row's own component supplies both sets of pictures, so the checks are about which set is
    // chosen and not about what the pictures are called.
    const MissionImage& faces = *game.Find(row)->GetComponent<MissionImage>();
    EXPECT_EQ(Sprite(row + "/khungImg"), (complete ? faces.khungCanClaim : faces.khungCantClaim)->name) << row;
    EXPECT_EQ(Sprite(row + "/coinImg"), (complete ? faces.coinCanClaim : faces.coinCantClaim)->name) << row;
    EXPECT_EQ(Sprite(row + "/diamondImg"), (complete ? faces.diamondCanClaim : faces.diamondCantClaim)->name) << row;
    EXPECT_EQ(Sprite(row + "/watchBtn"), (complete ? faces.watchCanClaim : faces.watchCantClaim)->name) << row;
    // The ticks mean claimed, not complete, so even the complete row has none yet.
    EXPECT_FALSE(game.IsActive(row + "/tick"));
    EXPECT_FALSE(game.IsActive(row + "/tick2"));
  }
}

struct ClaimCase {
  const char* name;
  int progress;       // of kTower, whose target is 2
  const char* button;
  bool pays;
};
// gtest finds this by argument lookup and prints the case's name in messages instead of the bytes
// of the struct.
void PrintTo(const ClaimCase& c, std::ostream* out) { *out << c.name; }

class Claims : public MissionsTest, public ::testing::WithParamInterface<ClaimCase> {};

// A reward is taken once, from a complete mission; anything else does nothing, not a sound.
TEST_P(Claims, PayOnceForACompleteMission) {
  const ClaimCase& c = GetParam();
  // The other button, watchBtn, takes the diamonds. This flag picks the balance, sound, tick and
  // stored key to check.
  const bool coins = std::string(c.button) == "normalClaimBtn";
  // The other two missions keep their rewards open, so a claim cannot use up the set and replace
  // it; row 0 and the first stored mission remain kTower throughout.
  Draw({{kTower, c.progress, false, false}, {kFlawless, 0, false, false}, {kRegular, 0, false, false}});
  Open();
  const int coinsBefore = Coins(), diamondsBefore = Diamonds(), heard = Sounds();
  // The tap itself must land even where nothing is paid. The second press checks that a reward
  // cannot be taken twice.
  for (int press = 0; press < 2; ++press) ASSERT_TRUE(game.Tap(Row(0) + "/" + c.button));
  const int paid = c.pays ? (coins ? Info(kTower).coinReward : Info(kTower).gemReward) : 0;
  // Each balance is checked in every case, so a claim that pays into the wrong one fails too.
  EXPECT_EQ(Coins(), coinsBefore + (coins ? paid : 0));
  EXPECT_EQ(Diamonds(), diamondsBefore + (coins ? 0 : paid));
  // At most one sound for the two presses together: the refused one is silent.
  EXPECT_EQ(Sounds(), heard + (c.pays ? 1 : 0));
  if (c.pays) {
    EXPECT_EQ(LastSound(), coins ? "coin" : "diamond");
  }
  EXPECT_EQ(game.IsActive(Row(0) + "/tick"), c.pays && coins);
  EXPECT_EQ(game.IsActive(Row(0) + "/tick2"), c.pays && !coins);
  const Mission& stored = GameManager::ins->Missions().at(0);
  EXPECT_EQ(stored.claimed, c.pays && coins);
  EXPECT_EQ(stored.claimed2, c.pays && !coins);
  // Reads the stored text without any save step in between, so the claim itself must have written
  // it.
  const engine::Json saved = engine::Json::parse(*game.StoredText("Mission Key"))["Items"][0];
  EXPECT_EQ(saved["claimed"], stored.claimed);
  EXPECT_EQ(saved["claimed2"], stored.claimed2);
  EXPECT_EQ(game.StoredInt(coins ? "Coin Key" : "Daimond Key"), (coins ? coinsBefore : diamondsBefore) + paid);
}

INSTANTIATE_TEST_SUITE_P(Rows, Claims,
                         ::testing::Values(ClaimCase{"CoinsOfAnOpenMission", 1, "normalClaimBtn", false},
                                           ClaimCase{"DiamondsOfAnOpenMission", 1, "watchBtn", false},
                                           ClaimCase{"CoinsOfACompleteMission", 2, "normalClaimBtn", true},
                                           ClaimCase{"DiamondsOfACompleteMission", 2, "watchBtn", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionsTest, BothRewardsOfOneMissionAreTakenOnceEachWhileAnotherMissionStaysOpen) {
  Draw({{kTower, 2, false, false}, {kFlawless, 0, false, false}, {kRegular, 0, false, false}});
  Open();
  ASSERT_TRUE(game.Tap(Row(0) + "/watchBtn"));
  ASSERT_TRUE(game.Tap(Row(0) + "/normalClaimBtn"));
  // Taken after both rewards are paid, so the second round of taps has to leave these amounts as
  // they are.
  const int coins = Coins(), diamonds = Diamonds();
  ASSERT_TRUE(game.Tap(Row(0) + "/watchBtn"));
  ASSERT_TRUE(game.Tap(Row(0) + "/normalClaimBtn"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_TRUE(game.IsActive(Row(0) + "/tick"));
  EXPECT_TRUE(game.IsActive(Row(0) + "/tick2"));
  EXPECT_EQ(GameManager::ins->Missions().at(0).id, kTower) << "the set stays while a reward is open";
}

// The diamond picture of an open diamond reward shows only while a video is available; the
// claim does not depend on it, and a claimed one always shows.
TEST_F(MissionsTest, TheDiamondPictureFollowsTheVideosAvailabilityUntilItIsClaimed) {
  // Row 0 has its diamonds open, row 1 has already claimed them, and row 2 is open and incomplete.
  Draw({{kTower, 2, false, false}, {kFlawless, 1, false, true}, {kRegular, 0, false, false}});
  game.ads().settings().rewardedAvailable = false;
  Open();
  EXPECT_FALSE(game.IsActive(Row(0) + "/diamondImg"));
  EXPECT_TRUE(game.IsActive(Row(1) + "/diamondImg"));
  ASSERT_TRUE(game.Tap(Row(0) + "/watchBtn"));
  // The bare amount works because the profile starts without diamonds. It is paid although no
  // video is available.
  EXPECT_EQ(Diamonds(), Info(kTower).gemReward);
  EXPECT_TRUE(game.IsActive(Row(0) + "/diamondImg"));

  ASSERT_TRUE(game.Tap(kMissions + "/closeBtn"));
  // Changed while the overlay is closed, so this covers only what the rows show on opening.
  game.ads().settings().rewardedAvailable = true;
  Open();
  // Row 2 is the one to look at: the diamonds of the other two are claimed by now, and their
  // pictures would show in either case.
  EXPECT_TRUE(game.IsActive(Row(2) + "/diamondImg"));
}

// The claim that takes the set's last reward draws a new set; the open overlay shows it at once.
TEST_F(MissionsTest, TheLastClaimReplacesTheSetAndTheOverlayShowsTheNewOne) {
  // Five of the six rewards are taken; only the diamonds of row 0 are left.
  Draw({{kTower, 2, true, false}, {kFlawless, 1, true, true}, {kRegular, 6, true, true}});
  Open();
  const int coins = Coins();
  ASSERT_TRUE(game.Tap(Row(0) + "/watchBtn"));
  EXPECT_EQ(Diamonds(), Info(kTower).gemReward);
  EXPECT_EQ(Coins(), coins);

  // Fetched after the claim, so it is the new set that the rows are compared with.
  const std::vector<Mission>& fresh = GameManager::ins->Missions();
  ASSERT_EQ(fresh.size(), 3u);
  for (int position = 0; position < 3; ++position) {
    const Mission& mission = fresh[position];
    EXPECT_EQ(mission.curValue, 0);
    EXPECT_FALSE(mission.claimed || mission.claimed2);
    EXPECT_EQ(game.Text(Row(position) + "/questNameTxt"), Info(mission.id).missionName);
    EXPECT_EQ(game.Text(Row(position) + "/progressTxt"), "0/" + std::to_string(Info(mission.id).value));
    EXPECT_FALSE(game.IsActive(Row(position) + "/tick"));
    EXPECT_FALSE(game.IsActive(Row(position) + "/tick2"));
  }
  // The new rows must take the place of the old ones; added below them, they would reach
  // missionPrfb3 and beyond.
  EXPECT_FALSE(game.IsActive(Row(3)));
  // The new rows claim for their own missions: an open one pays nothing.
  ASSERT_TRUE(game.Tap(Row(0) + "/normalClaimBtn"));
  EXPECT_EQ(Coins(), coins);
}

// Keys and pads start on the first row's coin claim; a list longer than the panel follows the
// focus down to its last row.
TEST_F(MissionsTest, TheKeysWalkTheRowsAndALongListFollowsThem) {
  // The only complete mission stands last, so a reward can be had only by getting to the end of
  // the list.
  Draw({{0, 0, false, false}, {1, 0, false, false}, {2, 0, false, false}, {3, 0, false, false}, {kTower, 2, false, false}});
  // This press only shows the focus, on the two-player button. Three more reach missionBtn2, and
  // the fourth leaves it there.
  PressKey(game, "down");
  for (int step = 0; step < 4; ++step) PressKey(game, "down");
  ASSERT_TRUE(game.player().ExpectFocus("UI/mainMenu/generalSetting/missionBtn2"));
  PressKey(game, "return");
  ASSERT_TRUE(game.IsActive(kMissions));
  EXPECT_TRUE(game.player().ExpectFocus(Row(0) + "/normalClaimBtn"));
  const auto* list = game.Find(kMissions + "/content")->GetComponent<engine::ui::ScrollList>();
  EXPECT_EQ(list->offset(), 0);
  // Four presses lead from row 0 to row 4 and must stay on the coin claims all the way.
  for (int row = 1; row < 5; ++row) PressKey(game, "down");
  EXPECT_TRUE(game.player().ExpectFocus(Row(4) + "/normalClaimBtn"));
  // Lets the list catch up with the focus before its offset is read.
  game.Frames(2);
  EXPECT_GT(list->offset(), 0);
  PressKey(game, "return");
  // The balance started at zero and the other four missions pay nothing, so this exact amount
  // shows that the key reached row 4.
  EXPECT_EQ(Coins(), Info(kTower).coinReward);
  PressKey(game, "escape");
  EXPECT_FALSE(game.IsActive(kMissions));
}

}  // namespace
}  // namespace menus
