#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "TwoPlayerMatchFixture.h"
#include "match/GameController.h"
#include "profile/GameManager.h"

namespace {

// The coin or diamond balance, as the profile and its file hold it and the bar shows it.
struct Balance {
  const char* name;
  const char* key;
  const char* sound;
  const char* text;  // the bar's text
  int (GameManager::*get)() const;
  void (GameManager::*set)(int);
  void (GameController::*update)(int, const std::function<void(bool)>&);
  int countSteps;
};

const Balance kCoins{"coins", "Coin Key", "coin", "UI/mainMenu/general/coinTxt", &GameManager::Coin,
                     &GameManager::SetCoin, &GameController::UpdateCoin, 28};
const Balance kDiamonds{"diamonds", "Daimond Key", "diamond", "UI/mainMenu/general/diamondTxt", &GameManager::Diamond,
                        &GameManager::SetDiamond, &GameController::UpdateDiamond, 11};

struct ChangeCase {
  const char* name;
  int balance, value;
  bool accepted;
  int after;
};

struct CurrencyCase {
  Balance balance;
  ChangeCase change;
};
void PrintTo(const CurrencyCase& c, std::ostream* os) { *os << c.balance.name << "_" << c.change.name; }

// The player at home, the currency bar on screen.
class CurrencyTest : public two_player::TwoPlayerWalk, public ::testing::WithParamInterface<CurrencyCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.IsActive("UI/mainMenu/general"));
    game.WaitReal(0.5);  // the taps' clicks end
  }
};

TEST_P(CurrencyTest, ASpendBeyondTheBalanceChangesNothingAndAnythingElseCallsBackFirst) {
  const Balance& b = GetParam().balance;
  const ChangeCase& c = GetParam().change;
  GameManager& profile = *GameManager::ins;
  (profile.*b.set)(c.balance);
  const int soundsBefore = EffectCount(b.sound);
  std::vector<std::pair<bool, int>> calls;  // (success, the balance the callback saw)
  (GameController::ins.get()->*b.update)(c.value, [&](bool ok) { calls.emplace_back(ok, (profile.*b.get)()); });

  EXPECT_EQ((profile.*b.get)(), c.after);
  game.Frames(1);
  EXPECT_EQ(game.StoredInt(b.key), c.after);
  if (c.accepted) {
    EXPECT_EQ(calls, (std::vector<std::pair<bool, int>>{{true, c.balance}}));
    EXPECT_EQ(EffectCount(b.sound), soundsBefore + 1);
  } else {
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(EffectCount(b.sound), soundsBefore);
  }
}

std::vector<CurrencyCase> Cases() {
  const ChangeCase changes[] = {
      {"spend_one_more_than_held", 299, -300, false, 299},
      {"spend_all", 300, -300, true, 0},
      {"gain", 20, 45, true, 65},
      {"gain_past_the_largest_balance", INT_MAX - 5, 10, true, INT_MAX},
      {"spend_the_smallest_int", 1000, INT_MIN, false, 1000},
      {"spend_the_smallest_int_from_the_largest_balance", INT_MAX, INT_MIN, false, INT_MAX},
      {"spend_the_largest_balance", INT_MAX, -INT_MAX, true, 0},
  };
  std::vector<CurrencyCase> cases;
  for (const Balance& b : {kCoins, kDiamonds})
    for (const ChangeCase& c : changes) cases.push_back({b, c});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Changes, CurrencyTest, ::testing::ValuesIn(Cases()), ::testing::PrintToStringParamName());

// On screen the bar counts from the old balance to the new one, a step a frame.
using CurrencyBarTest = two_player::TwoPlayerWalk;

TEST_F(CurrencyBarTest, TheVisibleBarCountsToTheNewBalance) {
  for (const Balance& b : {kCoins, kDiamonds}) {
    SCOPED_TRACE(b.name);
    ASSERT_EQ(game.Text(b.text), "0");
    (GameController::ins.get()->*b.update)(b.countSteps * 10, nullptr);
    EXPECT_EQ(game.Text(b.text), "10");
    game.Frames(1);
    EXPECT_EQ(game.Text(b.text), "20");
    game.Frames(b.countSteps);
    EXPECT_EQ(game.Text(b.text), std::to_string(b.countSteps * 10));
  }
}

// In a match the bar is off screen: the balance changes at once, the bar shows it when it is
// next shown, without counting.
using CurrencyInAMatchTest = TwoPlayerMatchFixture;

TEST_F(CurrencyInAMatchTest, AGainWhileTheBarIsHiddenChangesTheBalanceWithoutACount) {
  ASSERT_FALSE(game.IsActive("UI/mainMenu/general"));
  const std::optional<std::string> shown = game.Text(kCoins.text);
  GameController::ins->UpdateCoin(50, nullptr);
  EXPECT_EQ(GameManager::ins->Coin(), 50);
  game.Frames(1);
  EXPECT_EQ(game.StoredInt(kCoins.key), 50);
  game.Frames(40);
  EXPECT_EQ(game.Text(kCoins.text), shown);
  TapReady();
  ASSERT_TRUE(game.Tap("UI/ingame/twoPlayer/pauseBtn"));
  ASSERT_TRUE(game.Tap("UI/ingame/pause/homeBtn"));
  ASSERT_TRUE(game.IsActive("UI/mainMenu/general"));
  EXPECT_EQ(game.Text(kCoins.text), "50");
}

}  // namespace
