// The chest and the aura of the claim screens, built from the shared template into the real
// game: the fourteen chest operations, the reveal when an opening ends, the aura's four layers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "builders/ScreenClasses.h"
#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/io/Files.h"
#include "platform/ui/ScreenLibrary.h"
#include "platform/ui/SkeletonAnimation.h"
#include "profile/GameManager.h"
#include "support/TemporaryDirectory.h"
#include "RewardPieces.h"
#include "ui/modes/AuraAnim.h"
#include "ui/modes/ChestAnim.h"

namespace {

using engine::ui::TrackEntry;

class RewardChestTest : public ::testing::Test {
 protected:
  ChestAnim& Chest(const char* piece) { return *rewards::BuildPiece(game, piece).GetComponent<ChestAnim>(); }

  // Frames until track 0 of the chest's skeleton completes, at most five seconds; `before`
  // is asked before each of them.
  template <class Before>
  bool RunToTheEnd(ChestAnim& chest, Before before) {
    bool ended = false;
    const auto id = chest.skeleton->onComplete.AddListener([&](const TrackEntry& entry) { ended = entry.trackIndex == 0; });
    for (int frame = 0; frame < 300 && !ended; ++frame) {
      before();
      game.Frames(1);
    }
    chest.skeleton->onComplete.RemoveListener(id);
    return ended;
  }
  bool RunToTheEnd(ChestAnim& chest) {
    return RunToTheEnd(chest, [] {});
  }

  testing_support::GameHarness game;
};

TEST_F(RewardChestTest, EachOfTheFourteenOperationsPlaysItsAnimationOnTrackZeroLoopingOnlyTheClosedPoses) {
  ChestAnim& chest = Chest("rewardChest");
  struct Case {
    void (ChestAnim::*operation)();
    const char* name;
    bool loop;
  };
  const Case cases[] = {
      {&ChestAnim::H1_1, "wood_closed", true},    {&ChestAnim::H1_2, "wood_open", false},
      {&ChestAnim::H2_1, "iron_closed", true},    {&ChestAnim::H2_2, "iron_open", false},
      {&ChestAnim::H3_1, "frost_closed", true},   {&ChestAnim::H3_2, "frost_open", false},
      {&ChestAnim::H4_1, "gold_closed", true},    {&ChestAnim::H4_2, "gold_open", false},
      {&ChestAnim::H5_1, "emerald_closed", true}, {&ChestAnim::H5_2, "emerald_open", false},
      {&ChestAnim::H6_1, "royal_closed", true},   {&ChestAnim::H6_2, "royal_open", false},
      {&ChestAnim::H7_1, "crystal_closed", true}, {&ChestAnim::H7_2, "crystal_open", false},
  };
  for (const Case& c : cases) {
    game.Frames(3);  // the last animation is under way: the next one starts over, from its beginning
    (chest.*c.operation)();
    const TrackEntry* playing = chest.skeleton->GetCurrent(0);
    ASSERT_TRUE(playing) << c.name;
    EXPECT_EQ(playing->animationName, c.name);
    EXPECT_EQ(playing->loop, c.loop) << c.name;
    EXPECT_FLOAT_EQ(playing->time, 0) << c.name;
    for (int track = 1; track < 4; ++track) EXPECT_FALSE(chest.skeleton->GetCurrent(track)) << c.name;
  }
}

TEST_F(RewardChestTest, TheClaimScreensPickADesignByNumberAndANumberOutsideOneToSevenChangesNothing) {
  ChestAnim& chest = Chest("rewardChest");
  chest.PlayClosed(4);
  EXPECT_EQ(chest.skeleton->GetCurrent(0)->animationName, "gold_closed");
  chest.PlayClosed(0);
  chest.PlayOpening(8);
  EXPECT_EQ(chest.skeleton->GetCurrent(0)->animationName, "gold_closed");
  chest.PlayOpening(7);
  EXPECT_EQ(chest.skeleton->GetCurrent(0)->animationName, "crystal_open");
}

TEST_F(RewardChestTest, AnOpeningRevealsTheRewardTheMomentItEnds) {
  struct Case {
    const char* piece;
    int floor;  // OneForAllFloor when the opening ends
    void (ChestAnim::*open)();
    bool coin, coin2, gem;
  };
  const Case cases[] = {
      {"rewardChestWithCoin2", 0, &ChestAnim::H3_2, true, false, true},
      {"rewardChestWithCoin2", 1, &ChestAnim::H1_2, false, true, false},  // the first one-for-all floor
      {"rewardChestWithCoin2", 2, &ChestAnim::H7_2, true, false, true},
      {"rewardChest", 1, &ChestAnim::H1_2, true, false, true},  // a rumble chest has no coin2
  };
  for (const Case& c : cases) {
    ChestAnim& chest = Chest(c.piece);
    ASSERT_EQ(static_cast<bool>(chest.coin2), std::string(c.piece) == "rewardChestWithCoin2");
    // Each picture starts the other way round, so that showing and hiding are both seen.
    chest.coin->SetActive(!c.coin);
    chest.gem->SetActive(!c.gem);
    if (chest.coin2) chest.coin2->SetActive(!c.coin2);
    GameManager::ins->SetOneForAllFloor(c.floor);
    (chest.*c.open)();
    bool unchangedBefore = true;
    ASSERT_TRUE(RunToTheEnd(chest, [&] {
      unchangedBefore = unchangedBefore && chest.coin->activeSelf() == !c.coin && chest.gem->activeSelf() == !c.gem;
    })) << c.piece;
    EXPECT_TRUE(unchangedBefore) << "the reward showed before the opening ended";
    EXPECT_EQ(chest.coin->activeSelf(), c.coin) << c.piece << " floor " << c.floor;
    EXPECT_EQ(chest.gem->activeSelf(), c.gem) << c.piece << " floor " << c.floor;
    if (chest.coin2) {
      EXPECT_EQ(chest.coin2->activeSelf(), c.coin2) << c.piece << " floor " << c.floor;
    }
  }
}

TEST_F(RewardChestTest, AClosedPoseThatEndsOrAnOpeningCutShortRevealsNothing) {
  ChestAnim& chest = Chest("rewardChestWithCoin2");
  // A closed pose loops and never ends; played once, its end is still no opening's.
  chest.skeleton->SetAnimation(0, chest.h5_1, false);
  ASSERT_TRUE(RunToTheEnd(chest));
  // A refresh puts the chest back into its closed pose while it is opening.
  chest.H2_2();
  game.Frames(20);
  chest.H2_1();
  game.Frames(300);
  EXPECT_FALSE(chest.coin->activeSelf());
  EXPECT_FALSE(chest.coin2->activeSelf());
  EXPECT_FALSE(chest.gem->activeSelf());
}

TEST_F(RewardChestTest, TheAuraStartsNothingWhenShownAndPlaysItsFourLayersTogetherOnTracksZeroToThree) {
  engine::Object& chest = rewards::BuildPiece(game, "rewardChest");
  AuraAnim& aura = *chest.Find("aura")->GetComponent<AuraAnim>();
  chest.Find("aura")->SetActive(true);
  game.Frames(2);
  for (int track = 0; track < 4; ++track) EXPECT_FALSE(aura.anim->GetCurrent(track)) << track;
  aura.Play();
  game.Frames(30);
  aura.Play();  // a second opening starts the layers over
  const char* layers[] = {"raysTurn", "glowPulse", "sparkleTwinkle", "ringSpin"};
  for (int track = 0; track < 4; ++track) {
    const TrackEntry* playing = aura.anim->GetCurrent(track);
    ASSERT_TRUE(playing) << track;
    EXPECT_EQ(playing->animationName, layers[track]);
    EXPECT_TRUE(playing->loop);
    EXPECT_FLOAT_EQ(playing->time, 0);
  }
  game.Frames(600);
  for (int track = 0; track < 4; ++track) EXPECT_NEAR(aura.anim->GetCurrent(track)->time, 10, 0.01) << track;
}

// A name in the screen file that the skeleton lacks would leave a claim screen's chest standing
// still: the start stops instead, naming the field.
TEST(RewardPieceFiles, AChestOrAnAuraNamingAnAnimationItsSkeletonLacksStopsTheStart) {
  testing_support::TemporaryDirectory folder;
  std::filesystem::copy(KP_CONTENT_DIR "/screens", folder.path(), std::filesystem::copy_options::recursive);
  struct Case {
    const char* node;
    const char* message;
  };
  const Case cases[] = {
      {R"({"name": "chest", "use": "rewardChest", "values": {"h3_2": "frost_opne"}})",
       "claim.json, claim/chest/h3_2: names no animation of the chest's skeleton: \"frost_opne\""},
      {R"({"name": "aura", "component": "AuraAnim", "values": {"a1": "raysTurn", "a1_2": "glowPulse", "a3": "twinkle", "decor1": "ringSpin"},
           "children": [{"name": "anim", "skeleton": "skeletons/aura.json"}]})",
       "claim.json, claim/aura/a3: names no animation of the aura's skeleton: \"twinkle\""},
  };
  for (const Case& c : cases) {
    engine::Files::WriteAtomic(folder / "claim.json", std::string(R"({"imports": ["rewards.json"], "root": {"name": "claim", "children": [)") +
                                                          c.node + "]}}");
    engine::Scene scene;
    engine::ui::ScreenLibrary library(scene, folder.path());
    RegisterScreenClasses(library);
    std::string message;
    try {
      library.Build("claim.json");
    } catch (const engine::ContentError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, c.message);
  }
}

}  // namespace
