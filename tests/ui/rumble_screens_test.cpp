// The rumble's screens in the real game: the ladder's tints and its one pressable map, a
// finished ladder starting again, the seventh map's chest paid over a ladder already back at
// its first map (missions 4 and 10 once each), and a chest of coins and diamonds.
#include <array>

#include "RumbleWalk.h"
#include "platform/ui/SkeletonAnimation.h"
#include "profile/MissionId.h"
#include "ui/modes/ChestAnim.h"
#include "ui/modes/UIClaimRumble.h"

namespace rumble {
namespace {

struct LadderCase {
  int rumbleMap;  // stored before the ladder is opened
  int current;    // the one map that can be pressed
};
void PrintTo(const LadderCase& c, std::ostream* out) { *out << "RumbleMap " << c.rumbleMap; }

class LadderRules : public RumbleWalk, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(LadderRules, PassedMapsAreGreyWithTheirMarkersAndOnlyTheCurrentOneCanBePressed) {
  profile().SetRumbleMap(GetParam().rumbleMap);
  ASSERT_TRUE(game.Tap(kHome + "/rumbleBtn"));
  ASSERT_TRUE(game.IsActive(kLadder));
  const int current = GetParam().current;
  for (int k = 0; k < UIMainRumble::kMaps; ++k) {
    const engine::Color tint = k < current ? ladder().passedTint : engine::Color::White();
    EXPECT_EQ(ladder().mapButton(k).interactable(), k == current) << kMapButtons[k];
    EXPECT_TRUE(game.IsActive(kLadder + "/" + kMapButtons[k])) << "every map stays in sight";
    EXPECT_EQ(ladder().mapButton(k).image()->color, tint) << kMapButtons[k];
    EXPECT_EQ(ladder().marker(k).color, tint) << "d" << k + 1;
  }
  EXPECT_NEAR(ladder().passedTint.r, 0.28f, 0.005f);
  EXPECT_FALSE(game.IsActive("UI/mainMenu/general"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting"));

  // The current map bobs from its rest place; the others keep theirs.
  const engine::Vec3 rest = ladder().mapButton(current).transform().localPosition();
  game.Frames(10);
  EXPECT_GT(ladder().mapButton(current).transform().localPosition().y, rest.y);
  for (int k = 0; k < UIMainRumble::kMaps; ++k)
    if (k != current) {
      EXPECT_EQ(ladder().mapButton(k).transform().localPosition().xy(), ladder().pos[k]) << kMapButtons[k];
    }
}

INSTANTIATE_TEST_SUITE_P(Rumble, LadderRules,
                         ::testing::Values(LadderCase{0, 0}, LadderCase{3, 3}, LadderCase{6, 6},
                                           // A finished ladder starts again at its first map.
                                           LadderCase{7, 0}),
                         [](const auto& info) { return "RumbleMap" + std::to_string(info.param.rumbleMap); });

TEST_F(RumbleWalk, AFinishedLadderStartsAgainAndAdvancesItsMissionOnce) {
  DrawMissions({{MissionId::ClearRumbleLadder, 0}, {MissionId::WinRumbleLadder, 0}, {0, 0}});
  profile().SetRumbleMap(UIMainRumble::kMaps);
  ASSERT_TRUE(game.Tap(kHome + "/rumbleBtn"));
  EXPECT_EQ(profile().RumbleMap(), 0);
  ASSERT_TRUE(game.Tap(kLadder + "/backBtn"));
  ASSERT_TRUE(game.Tap(kHome + "/rumbleBtn"));
  EXPECT_EQ(MissionProgress()[MissionId::ClearRumbleLadder], 1) << "once, on the refresh that found 7";
  EXPECT_EQ(MissionProgress()[MissionId::WinRumbleLadder], 0);
}

// The win makes RumbleMap 7; the menu's ladder turns it to 0 before the claim opens, so the
// match tells the claim which chest it is: design 7, reward row 6.
TEST_F(RumbleWalk, TheSeventhMapsChestIsShownAndPaidOverALadderStartedAgain) {
  DrawMissions({{MissionId::ClearRumbleLadder, 0}, {MissionId::WinRumbleLadder, 0}, {0, 0}});
  profile().SetRumbleMap(6);
  StartCurrentMap();
  ASSERT_TRUE(game.Tap(kReady + "/rightBtn"));
  StopTheComputers();
  KnockOutTheComputers();
  EXPECT_EQ(profile().RumbleMap(), 7);
  UntilTheClaim();

  EXPECT_EQ(profile().RumbleMap(), 0) << "the ladder beneath starts again";
  EXPECT_EQ(MissionProgress()[MissionId::ClearRumbleLadder], 1);
  EXPECT_EQ(MissionProgress()[MissionId::WinRumbleLadder], 1);
  UIClaimRumble& claim = *UI::ins->mainMenu->rumble->claim;
  const engine::ui::TrackEntry* closed = claim.reward.chest->skeleton->GetCurrent(0);
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->animationName, claim.reward.chest->h7_1);
  EXPECT_TRUE(closed->loop);
  const auto& row = profile().rumbleRewardData.rumbleRewardData.at(6).rewards;
  ASSERT_EQ(row.size(), 2u) << "the last chest holds coins and diamonds";
  EXPECT_EQ(game.Text(kClaim + "/chest/coin/coinTxt"), std::to_string(row[0].value));
  EXPECT_EQ(game.Text(kClaim + "/chest/gem/diamondTxt"), std::to_string(row[1].value));

  ASSERT_TRUE(game.Tap(kClaim + "/openBtn"));
  EXPECT_EQ(claim.reward.chest->skeleton->GetCurrent(0)->animationName, claim.reward.chest->h7_2);
  EXPECT_TRUE(game.IsActive(kClaim + "/chest/aura"));
  EXPECT_FALSE(game.IsActive(kClaim + "/openBtn"));
  ASSERT_TRUE(game.WaitFor(kClaim + "/chest/gem", 3));
  EXPECT_TRUE(game.IsActive(kClaim + "/chest/coin"));

  const int coins = profile().Coin(), diamonds = profile().Diamond();
  ASSERT_TRUE(game.Tap(kClaim + "/claimBtn"));
  EXPECT_EQ(profile().Coin(), coins + row[0].value);
  EXPECT_EQ(profile().Diamond(), diamonds + row[1].value);
  EXPECT_FALSE(game.IsActive(kClaim));
  EXPECT_EQ(profile().RumbleMap(), 0);
  EXPECT_TRUE(ladder().mapButton(0).interactable());
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::Rumble);

  // Neither mission moves again when the ladder is opened next.
  ASSERT_TRUE(game.Tap(kLadder + "/backBtn"));
  ASSERT_TRUE(game.Tap(kHome + "/rumbleBtn"));
  EXPECT_EQ(MissionProgress()[MissionId::ClearRumbleLadder], 1);
  EXPECT_EQ(MissionProgress()[MissionId::WinRumbleLadder], 1);
}

// Each map's chest is its own design, with its own row's amounts, never an earlier chest's.
TEST_F(RumbleWalk, EachWonMapOpensTheChestOfItsDesignWithItsRowsAmounts) {
  UIClaimRumble& claim = *UI::ins->mainMenu->rumble->claim;
  const std::array closedPoses{&ChestAnim::h1_1, &ChestAnim::h2_1, &ChestAnim::h3_1, &ChestAnim::h4_1,
                               &ChestAnim::h5_1, &ChestAnim::h6_1, &ChestAnim::h7_1};
  ASSERT_TRUE(game.Tap(kHome + "/rumbleBtn"));
  for (int won = 1; won <= UIMainRumble::kMaps; ++won) {
    claim.Show(true, won);
    const std::string closed = claim.reward.chest->skeleton->GetCurrent(0)->animationName;
    EXPECT_EQ(closed, (*claim.reward.chest).*closedPoses[won - 1]) << won;
    int coins = 0, diamonds = 0;
    for (const RumbleReward& entry : profile().rumbleRewardData.rumbleRewardData.at(won - 1).rewards)
      (entry.reward == RewardType::Diamond ? diamonds : coins) = entry.value;
    EXPECT_EQ(game.Text(kClaim + "/chest/coin/coinTxt"), std::to_string(coins)) << won;
    EXPECT_EQ(game.Text(kClaim + "/chest/gem/diamondTxt"), std::to_string(diamonds)) << won;
    EXPECT_FALSE(game.IsActive(kClaim + "/chest/coin"));
    EXPECT_FALSE(game.IsActive(kClaim + "/claimBtn"));
  }
  // No map won names no chest: the claim closes and pays nothing.
  const int coins = profile().Coin();
  claim.Show(true, 0);
  EXPECT_FALSE(game.IsActive(kClaim));
  claim.Claim();
  EXPECT_EQ(profile().Coin(), coins);
}

}  // namespace
}  // namespace rumble
