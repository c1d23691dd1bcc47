// The shop's road as a player walks it, on a desktop window and on a phone held sideways: home,
// the shop, a fighter bought in each tab (the videos one by one, a skipped one counting nothing),
// an owned one chosen, then a two-player match with the fighters picked from those owned. Each
// tab, the face-off and the match write a picture to build/screenshots for people to look at.
#include "support/RoadScreens.h"
#include "ShopWalk.h"
#include "TwoPlayerWalk.h"
#include "fighters/PlayObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/ScrollList.h"
#include "ui/menus/HeroChange.h"

namespace shop {
namespace {

using testing_support::Screen;

class ShopRoadTest : public ShopWalk, public ::testing::WithParamInterface<Screen> {
 protected:
  void Shot(const std::string& stop) { game.Screenshot(std::string("shop_") + GetParam().name + "_" + stop); }

  void WatchAVideo(const std::string& row, bool toTheEnd) {
    ASSERT_TRUE(game.player().DecideNextRewardedVideo(toTheEnd));
    ASSERT_TRUE(game.Tap(row + "/buyBtn"));
  }
  // The characters the picker lists, first to last.
  std::vector<int> Picker() {
    std::vector<int> ids;
    for (const auto& row : UI::ins->mainMenu->twoPlayer->changeMap->change->characters.rows()) ids.push_back(row->id);
    return ids;
  }
  // The art a fighter of the match wears on its head, and around it.
  std::string HeadArt(const engine::Handle<Player>& fighter) { return fighter->sprites[0]->sprite->name; }
  std::string RingArt(const engine::Handle<Player>& fighter) {
    return fighter->object().Find("Ring")->GetComponent<engine::SpriteRenderer>()->sprite->name;
  }
  const CharacterInformation& character(int id) {
    return GameManager::ins->characterData.characterData[static_cast<size_t>(id)];
  }
};

TEST_P(ShopRoadTest, BuyInEveryTabChooseOneAndPlayTheChosenFighters) {
  ASSERT_TRUE(game.player().Resize(GetParam().width, GetParam().height));
  Balance(1000, 70);  // earned in earlier matches
  OpenShop();

  // Coins: two fighters bought, the second in use; the bar counts down to what is left.
  ASSERT_TRUE(game.Tap(Buy(kCoinTab, 0)));
  ASSERT_TRUE(game.Tap(Buy(kCoinTab, 1)));
  EXPECT_EQ(TabReads(kCoinTab), (std::vector<std::string>{"select", "tick", "1000", "1500", "2500"}));
  game.Frames(UIGeneral::kCoinSteps);
  EXPECT_EQ(game.Text(kCoins), "100");
  game.WaitReal(0.3);
  Shot("1_coins");

  // Diamonds, the same way.
  ASSERT_TRUE(game.Tap(kShop + "/diamondBtn"));
  ASSERT_TRUE(game.Tap(Buy(kDiamondTab, 0)));
  ASSERT_TRUE(game.Tap(Buy(kDiamondTab, 1)));
  EXPECT_EQ(TabReads(kDiamondTab), (std::vector<std::string>{"select", "tick", "60"}));
  game.Frames(UIGeneral::kDiamondSteps);
  EXPECT_EQ(game.Text(kDiamonds), "10");
  game.WaitReal(0.3);
  Shot("2_diamonds");

  // Videos: each one watched to its end moves the row on, a skipped one does not; the last
  // view unlocks the fighter and puts it into use.
  ASSERT_TRUE(game.Tap(kShop + "/videoBtn"));
  const std::string frost = Row(kVideoTab, 0), sprout = Row(kVideoTab, 1);
  EXPECT_EQ(Reads(frost), "0/3");
  WatchAVideo(frost, true);
  EXPECT_EQ(Reads(frost), "1/3");
  WatchAVideo(frost, false);
  EXPECT_EQ(Reads(frost), "1/3");
  WatchAVideo(frost, true);
  EXPECT_EQ(Reads(frost), "2/3");
  WatchAVideo(frost, true);
  EXPECT_EQ(Reads(frost), "tick");
  for (const char* after : {"1/4", "2/4", "3/4", "tick"}) {
    WatchAVideo(sprout, true);
    EXPECT_EQ(Reads(sprout), after);
  }
  EXPECT_EQ(TabReads(kVideoTab), (std::vector<std::string>{"select", "tick", "0/5"}));
  game.WaitReal(0.3);
  Shot("3_videos");

  // An owned fighter chosen in another tab takes the tick from the one in use.
  ASSERT_TRUE(game.Tap(kShop + "/coinBtn"));
  EXPECT_EQ(game.Find(kCoinTab + "/content")->GetComponent<engine::ui::ScrollList>()->offset(), 0);
  ASSERT_TRUE(game.Tap(Buy(kCoinTab, 0)));
  EXPECT_EQ(TabReads(kCoinTab), (std::vector<std::string>{"tick", "select", "1000", "1500", "2500"}));
  EXPECT_EQ(game.StoredInt(GameManager::used_character_key), kBolt);
  ASSERT_TRUE(game.Tap(kShop + "/backBtn"));
  ASSERT_TRUE(game.IsActive(kHome));

  // Two Player: the picker lists every owned fighter; each player takes one of the new ones.
  ASSERT_TRUE(game.Tap(kHome + "/twoPlayerBtn"));
  ASSERT_TRUE(game.Tap(two_player::kMap + "/changeLeft"));
  EXPECT_EQ(Picker(), (std::vector<int>{kPip, kBolt, kMochi, 6, 7, kFrost, kSprout}));
  ASSERT_TRUE(game.Tap(two_player::Row(1)));  // Bolt
  ASSERT_TRUE(game.Tap(two_player::kMap + "/changeRight"));
  ASSERT_TRUE(game.player().Drag(two_player::kPicker + "/contentTrn", {-900, 0}, 0.3));  // to the end
  game.WaitReal(1);
  ASSERT_TRUE(game.Tap(two_player::Row(6)));  // Sprout
  EXPECT_EQ(game.Text(two_player::kMap + "/leftNameTxt"), "Bolt");
  EXPECT_EQ(game.Text(two_player::kMap + "/rightNameTxt"), "Sprout");

  ASSERT_TRUE(game.Tap(two_player::kMap + "/playBtn"));
  ASSERT_TRUE(game.WaitGame(0.5));
  Shot("4_face_off");
  ASSERT_TRUE(game.WaitFor(two_player::kReady, 2));
  ASSERT_TRUE(game.Tap(two_player::kReady + "/leftBtn"));
  game.WaitReal(0.5);
  Shot("5_match");
  const GameController& match = *GameController::ins;
  EXPECT_EQ(HeadArt(match.left), character(kBolt).sprites[0]);
  EXPECT_EQ(HeadArt(match.right), character(kSprout).sprites[0]);
  EXPECT_EQ(RingArt(match.left), "ui/player_ring_left.svg");
  EXPECT_EQ(RingArt(match.right), "ui/player_ring_right.svg");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopRoadTest,
                         testing_support::kRoadScreens, testing_support::ScreenName);

}  // namespace
}  // namespace shop
