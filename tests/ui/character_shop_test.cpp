// The character shop as a player uses it: its tabs, the rows' states, buying with coins,
// diamonds and videos, choosing an owned fighter, and its lists by finger, wheel and pad.
#include "ShopWalk.h"

#include "audio/AudioManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollList.h"
#include "../platform/ui/ScreenRectOf.h"

namespace shop {
namespace {

using engine::PadButton;

engine::ui::ScrollList& ListOf(testing_support::GameHarness& game, const std::string& tab) {
  return *game.Find(tab + "/content")->GetComponent<engine::ui::ScrollList>();
}

class CharacterShopTest : public ShopWalk {};

TEST_F(CharacterShopTest, OpensOnTheCoinTabWithTheCoinsInSightAndLeadsBackHome) {
  GameController::ins->gameMode = GameMode::Rumble;
  const int clicks = EffectCount("click");
  OpenShop();
  // The home button's click, and the coin tab's as the shop opens on it.
  EXPECT_EQ(EffectCount("click"), clicks + 2);
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::MainMenu);
  EXPECT_TRUE(game.IsActive("UI/mainMenu/general"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting"));
  EXPECT_EQ(GameController::ins->gameMode, GameMode::Rumble) << "the shop is no mode";
  EXPECT_TRUE(game.IsActive(kCoinTab));
  // The coin characters in catalog order; the first one, priced 0, everybody owns and no tab sells.
  EXPECT_EQ(Listed(kCoinTab), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(TabReads(kCoinTab), (std::vector<std::string>{"300", "600", "1000", "1500", "2500"}));
  EXPECT_EQ(game.Text(Row(kCoinTab, 0) + "/characterName"), "Bolt");
  EXPECT_TRUE(game.IsActive(Row(kCoinTab, 0) + "/costTypeImg"));

  ASSERT_TRUE(game.Tap(kShop + "/backBtn"));
  EXPECT_TRUE(game.IsActive(kHome));
  EXPECT_FALSE(game.IsActive(kShop));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting"));
}

struct TabCase {
  const char* name;
  const char* from;    // the tab button pressed first
  const char* button;  // then this one
  const std::string* tab;
  std::vector<int> listed;
  std::vector<std::string> reads;
};
void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

class Tabs : public ShopWalk, public ::testing::WithParamInterface<TabCase> {};

// Each tab opens on its own button, which then hides while the other two show; the first
// character is in none of them.
TEST_P(Tabs, ShowTheirCharactersAndHideTheirOwnButton) {
  const TabCase& c = GetParam();
  OpenShop();
  ASSERT_TRUE(game.Tap(kShop + "/" + c.from));
  ASSERT_TRUE(game.Tap(kShop + "/" + c.button));
  for (const std::string* tab : {&kCoinTab, &kDiamondTab, &kVideoTab})
    EXPECT_EQ(game.IsActive(*tab), tab == c.tab) << *tab;
  for (const char* button : {"coinBtn", "diamondBtn", "videoBtn"})
    EXPECT_EQ(game.IsActive(kShop + "/" + button), std::string(button) != c.button) << button;
  EXPECT_EQ(Listed(*c.tab), c.listed);
  EXPECT_EQ(TabReads(*c.tab), c.reads);
}

INSTANTIATE_TEST_SUITE_P(
    Shop, Tabs,
    ::testing::Values(
        TabCase{"Coins", "diamondBtn", "coinBtn", &kCoinTab, {1, 2, 3, 4, 5}, {"300", "600", "1000", "1500", "2500"}},
        TabCase{"Diamonds", "videoBtn", "diamondBtn", &kDiamondTab, {6, 7, 8}, {"20", "40", "60"}},
        TabCase{"Videos", "diamondBtn", "videoBtn", &kVideoTab, {9, 10, 11}, {"0/3", "0/4", "0/5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterShopTest, OwnedCharactersReadSelectAndTheOneInUseShowsTheTick) {
  Own({kBolt, kMochi, kFrost}, kMochi);
  OpenShop();
  EXPECT_EQ(TabReads(kCoinTab), (std::vector<std::string>{"select", "tick", "1000", "1500", "2500"}));
  EXPECT_FALSE(game.IsActive(Row(kCoinTab, 1) + "/characterPrice"));
  EXPECT_FALSE(game.IsActive(Row(kCoinTab, 1) + "/costTypeImg"));
  // The row in use is drawn but cannot be pressed.
  EXPECT_TRUE(game.IsActive(Buy(kCoinTab, 1)));
  EXPECT_FALSE(game.Tap(Buy(kCoinTab, 1)));
  EXPECT_EQ(GameManager::ins->UsedCharacter(), kMochi);
  ASSERT_TRUE(game.Tap(kShop + "/videoBtn"));
  EXPECT_EQ(TabReads(kVideoTab), (std::vector<std::string>{"select", "0/4", "0/5"}));
}

TEST_F(CharacterShopTest, SelectingMovesTheTickAlsoToAndFromAnotherTab) {
  Own({kBolt, kMochi, kFrost}, kFrost);
  OpenShop();
  ASSERT_TRUE(game.Tap(Buy(kCoinTab, 1)));
  EXPECT_EQ(GameManager::ins->UsedCharacter(), kMochi);
  EXPECT_EQ(game.StoredInt(GameManager::used_character_key), kMochi);
  EXPECT_EQ(TabReads(kCoinTab), (std::vector<std::string>{"select", "tick", "1000", "1500", "2500"}));
  ASSERT_TRUE(game.Tap(Buy(kCoinTab, 0)));
  EXPECT_EQ(TabReads(kCoinTab), (std::vector<std::string>{"tick", "select", "1000", "1500", "2500"}));
  // The fighter used before, in the video tab, reads select when that tab next opens.
  ASSERT_TRUE(game.Tap(kShop + "/videoBtn"));
  EXPECT_EQ(TabReads(kVideoTab), (std::vector<std::string>{"select", "0/4", "0/5"}));
  ASSERT_TRUE(game.Tap(Buy(kVideoTab, 0)));
  EXPECT_EQ(TabReads(kVideoTab), (std::vector<std::string>{"tick", "0/4", "0/5"}));
  ASSERT_TRUE(game.Tap(kShop + "/coinBtn"));
  EXPECT_EQ(TabReads(kCoinTab), (std::vector<std::string>{"select", "select", "1000", "1500", "2500"}));
}

struct PurchaseCase {
  const char* name;
  const std::string* tab;
  const char* tabButton;  // nothing for the coin tab, where the shop opens
  int character;          // on the tab's first row
  int coins, diamonds;    // before
  bool bought;
};
void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.name; }

class Purchases : public ShopWalk, public ::testing::WithParamInterface<PurchaseCase> {};

// Bought: the sound, the row in use at once, both stored, then the balance lowered and the bar
// counting down. Short of the price by one: nothing changes but a shake of the price.
TEST_P(Purchases, TakeThePriceOrChangeNothing) {
  const PurchaseCase& c = GetParam();
  const bool coins = c.tab == &kCoinTab;
  const CharacterInformation& info = GameManager::ins->characterData.characterData[size_t(c.character)];
  Balance(c.coins, c.diamonds);
  OpenShop();
  if (c.tabButton) {
    ASSERT_TRUE(game.Tap(kShop + "/" + c.tabButton));
  }
  const std::string row = Row(*c.tab, 0);
  const float restX = game.Find(row + "/characterPrice")->transform().localPosition().x;
  const std::string storedBefore = StoredCharacters();
  const std::string price = std::to_string(info.price);
  ASSERT_EQ(Reads(row), price);

  ASSERT_TRUE(game.Tap(row + "/buyBtn"));
  const char* sound = coins ? "coin" : "diamond";
  const std::string& bar = coins ? kCoins : kDiamonds;
  const int before = coins ? c.coins : c.diamonds;
  if (!c.bought) {
    EXPECT_EQ(EffectCount(sound), 0);
    EXPECT_FALSE(record(c.character).unlocked);
    EXPECT_EQ(GameManager::ins->UsedCharacter(), kPip);
    EXPECT_EQ(StoredCharacters(), storedBefore);
    EXPECT_EQ(Reads(row), price);
    EXPECT_EQ(game.Text(bar), std::to_string(before));
    auto* cue = game.Find(row)->GetComponent<engine::ui::Animator>();
    EXPECT_EQ(cue->currentState(), ImageCharacterShop::kRefuseCue);
    game.WaitReal(0.1);
    EXPECT_NE(game.Find(row + "/characterPrice")->transform().localPosition().x, restX) << "the price shakes";
    game.WaitReal(0.5);
    EXPECT_EQ(game.Find(row + "/characterPrice")->transform().localPosition().x, restX) << "and comes to rest";
    return;
  }
  EXPECT_EQ(EffectCount(sound), 1);
  EXPECT_TRUE(record(c.character).unlocked);
  EXPECT_EQ(GameManager::ins->UsedCharacter(), c.character);
  EXPECT_EQ(game.StoredInt(GameManager::used_character_key), c.character);
  EXPECT_NE(StoredCharacters(), storedBefore);
  EXPECT_EQ(Reads(row), "tick");
  EXPECT_EQ(coins ? GameManager::ins->Coin() : GameManager::ins->Diamond(), before - info.price);
  EXPECT_EQ(game.StoredInt(coins ? GameManager::coin_key : GameManager::diamond_key), before - info.price);
  // The bar counts down: the first step at once, the new balance once the steps are done.
  EXPECT_LT(std::stoi(*game.Text(bar)), before);
  EXPECT_GT(std::stoi(*game.Text(bar)), before - info.price);
  game.Frames(coins ? UIGeneral::kCoinSteps : UIGeneral::kDiamondSteps);
  EXPECT_EQ(game.Text(bar), std::to_string(before - info.price));
}

INSTANTIATE_TEST_SUITE_P(Shop, Purchases,
                         ::testing::Values(PurchaseCase{"ExactCoins", &kCoinTab, nullptr, kBolt, 300, 0, true},
                                           PurchaseCase{"OneCoinShort", &kCoinTab, nullptr, kBolt, 299, 0, false},
                                           PurchaseCase{"DiamondsToSpare", &kDiamondTab, "diamondBtn", kNova, 0, 35, true},
                                           PurchaseCase{"OneDiamondShort", &kDiamondTab, "diamondBtn", kNova, 5000, 19,
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A view counts only when the video was watched to its end; the view that reaches the price
// unlocks the character and puts it into use.
TEST_F(CharacterShopTest, VideosCountOnlyWhenWatchedAndTheLastOneUnlocks) {
  OpenShop();
  ASSERT_TRUE(game.Tap(kShop + "/videoBtn"));
  const std::string frost = Row(kVideoTab, 0);
  const std::string note = frost + "/videoNote";
  ASSERT_EQ(Reads(frost), "0/3");
  EXPECT_EQ(game.Find(note)->GetComponent<engine::ui::Graphic>()->color.a, 0) << "no note before a video";

  ASSERT_TRUE(game.player().DecideNextRewardedVideo(true));
  ASSERT_TRUE(game.Tap(frost + "/buyBtn"));
  EXPECT_EQ(Reads(frost), "1/3");
  EXPECT_EQ(record(kFrost).videoValue, 1);
  const std::string storedOneView = StoredCharacters();

  // Skipped: nothing counts, and the row says so for a moment.
  ASSERT_TRUE(game.player().DecideNextRewardedVideo(false));
  ASSERT_TRUE(game.Tap(frost + "/buyBtn"));
  game.WaitReal(0.5);
  EXPECT_EQ(Reads(frost), "1/3");
  EXPECT_EQ(StoredCharacters(), storedOneView);
  EXPECT_EQ(game.Text(note + "/text"), "Video not finished");
  EXPECT_EQ(game.Find(note)->GetComponent<engine::ui::Graphic>()->color.a, 1);
  game.WaitReal(2);
  EXPECT_EQ(game.Find(note)->GetComponent<engine::ui::Graphic>()->color.a, 0);

  // None to be had: the same.
  game.ads().settings().rewardedAvailable = false;
  ASSERT_TRUE(game.Tap(frost + "/buyBtn"));
  game.WaitReal(0.5);
  EXPECT_EQ(record(kFrost).videoValue, 1);
  EXPECT_EQ(game.Find(note)->GetComponent<engine::ui::Graphic>()->color.a, 1);
  game.ads().settings().rewardedAvailable = true;

  // Watched: the row moves on, and the note goes with the press it answered.
  const int coinSounds = EffectCount("coin");
  for (const char* after : {"2/3", "tick"}) {
    ASSERT_TRUE(game.player().DecideNextRewardedVideo(true));
    ASSERT_TRUE(game.Tap(frost + "/buyBtn"));
    EXPECT_EQ(Reads(frost), after);
    EXPECT_EQ(game.Find(note)->GetComponent<engine::ui::Graphic>()->color.a, 0);
  }
  EXPECT_TRUE(record(kFrost).unlocked);
  EXPECT_EQ(record(kFrost).videoValue, 3);
  EXPECT_EQ(GameManager::ins->UsedCharacter(), kFrost);
  EXPECT_EQ(game.StoredInt(GameManager::used_character_key), kFrost);
  EXPECT_NE(StoredCharacters(), storedOneView);
  EXPECT_EQ(EffectCount("coin"), coinSounds) << "videos cost nothing";
  EXPECT_EQ(game.ads().CountCalls("ShowRewardedVideo"), 5);
}

// A video the player watches ends when it ends: after the shop was left, the view still counts
// for the character pressed, and no other row takes its note.
TEST_F(CharacterShopTest, AVideoEndingAfterTheShopWasLeftCountsForTheCharacterPressed) {
  game.ads().settings().holdRequests = true;
  OpenShop();
  ASSERT_TRUE(game.Tap(kShop + "/videoBtn"));
  ASSERT_TRUE(game.Tap(Buy(kVideoTab, 1)));  // Sprout
  ASSERT_TRUE(game.Tap(Buy(kVideoTab, 0)));  // Frost, a second card held
  ASSERT_TRUE(game.Tap(kShop + "/backBtn"));
  ASSERT_TRUE(game.ads().ReleaseRewardedVideo(true));
  ASSERT_TRUE(game.ads().ReleaseRewardedVideo(false));
  EXPECT_EQ(record(kSprout).videoValue, 1);
  EXPECT_EQ(record(kFrost).videoValue, 0);

  OpenShop();
  ASSERT_TRUE(game.Tap(kShop + "/videoBtn"));
  EXPECT_EQ(TabReads(kVideoTab), (std::vector<std::string>{"0/3", "1/4", "0/5"}));
  for (int position = 0; position < 3; ++position)
    EXPECT_EQ(game.Find(Row(kVideoTab, position) + "/videoNote")->GetComponent<engine::ui::Graphic>()->color.a, 0);
}

// The coin tab holds more rows than its panel shows: a drag, the wheel and the pad scroll it;
// every tab opens at its start.
TEST_F(CharacterShopTest, TheLongListScrollsByDragWheelAndPadAndEveryTabOpensAtItsStart) {
  OpenShop();
  engine::ui::ScrollList& coins = ListOf(game, kCoinTab);
  ASSERT_GT(coins.maxOffset(), 0) << "the coin tab must not fit its panel";

  ASSERT_TRUE(game.player().Drag(kCoinTab + "/content", {-300, 0}, 0.3));
  game.WaitReal(1);
  EXPECT_GT(coins.offset(), 0);
  ASSERT_TRUE(game.Tap(kShop + "/videoBtn"));
  EXPECT_EQ(coins.offset(), 0) << "a hidden list goes back to its start too";
  ASSERT_TRUE(game.Tap(kShop + "/coinBtn"));
  EXPECT_EQ(coins.offset(), 0);

  const engine::Rect shown = engine::ui::testing::ScreenRectOf(*game.Find(kCoinTab + "/content")).value();
  game.app().input().PushWheel({{shown.x + shown.w / 2, shown.y + shown.h / 2}, {0, -2}});
  game.Frames(2);
  EXPECT_GT(coins.offset(), 0);
  ASSERT_TRUE(game.Tap(kShop + "/diamondBtn"));
  ASSERT_TRUE(game.Tap(kShop + "/coinBtn"));
  EXPECT_EQ(coins.offset(), 0);

  // The pad starts on the first row, walks to the last one, which comes into view, and buys it.
  Balance(2500, 0);
  game.Pad(PadButton::Right);
  EXPECT_TRUE(game.player().ExpectFocus(Buy(kCoinTab, 0)));
  for (int step = 0; step < 4; ++step) game.Pad(PadButton::Right);
  EXPECT_TRUE(game.player().ExpectFocus(Buy(kCoinTab, 4)));
  const engine::Rect lastButton = engine::ui::testing::ScreenRectOf(*game.Find(Buy(kCoinTab, 4))).value();
  EXPECT_EQ(lastButton.Intersection(shown).w, lastButton.w) << "the focused button is in view";
  const float scrolled = coins.offset();
  // Bought, the row cannot be pressed again: its neighbour takes the focus, and the list stays.
  game.Pad(PadButton::A);
  EXPECT_EQ(Reads(Row(kCoinTab, 4)), "tick");
  EXPECT_TRUE(game.player().ExpectFocus(Buy(kCoinTab, 3)));
  game.Frames(2);
  EXPECT_EQ(coins.offset(), scrolled);

  // Up to the tabs, and a tab opened by pad starts its keys on its first row.
  game.Pad(PadButton::Up);
  game.Pad(PadButton::A);
  ASSERT_TRUE(game.IsActive(kVideoTab) || game.IsActive(kDiamondTab));
  game.Pad(PadButton::Down);
  const std::string& opened = game.IsActive(kVideoTab) ? kVideoTab : kDiamondTab;
  EXPECT_TRUE(game.player().ExpectFocus(Buy(opened, 0)));
  game.Pad(PadButton::B);
  EXPECT_TRUE(game.IsActive(kHome));
}

}  // namespace
}  // namespace shop
