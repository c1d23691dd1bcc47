// The currency bar counts a changed balance up or down, one step a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWalk.h"
#include "match/GameController.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIMainMenu.h"

namespace menus {
namespace {

constexpr const char* kCoins = "UI/mainMenu/general/coinTxt";
constexpr const char* kDiamonds = "UI/mainMenu/general/diamondTxt";

struct CountCase {
  const char* name;
  bool coins;  // else diamonds
  int old, now;
  // What the bar shows as the change is made, then after each frame until it shows `now`.
  std::vector<int> shown;
};

// A rising or falling run: first, first + step, ..., last.
std::vector<int> Run(int first, int step, int last) {
  std::vector<int> values;
  for (int v = first; step > 0 ? v <= last : v >= last; v += step) values.push_back(v);
  return values;
}

std::vector<int> Then(std::vector<int> values, int last) {
  values.push_back(last);
  return values;
}

class CountUp : public AtHome, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountUp, ShowsEveryStepAndEndsOnTheNewBalance) {
  const CountCase& c = GetParam();
  const char* path = c.coins ? kCoins : kDiamonds;
  (c.coins ? GameManager::ins->SetCoin(c.old) : GameManager::ins->SetDiamond(c.old));
  UI::ins->mainMenu->general->Show(true);
  ASSERT_EQ(game.Text(path), std::to_string(c.old));

  if (c.coins)
    GameController::ins->UpdateCoin(c.now - c.old, nullptr);
  else
    GameController::ins->UpdateDiamond(c.now - c.old, nullptr);
  EXPECT_EQ(c.coins ? GameManager::ins->Coin() : GameManager::ins->Diamond(), c.now);
  std::vector<int> seen;
  for (size_t frame = 0; frame < c.shown.size(); ++frame) {
    if (frame > 0) game.Frames(1);
    seen.push_back(std::stoi(*game.Text(path)));
  }
  EXPECT_EQ(seen, c.shown);
  game.Frames(5);
  EXPECT_EQ(game.Text(path), std::to_string(c.now));
}

INSTANTIATE_TEST_SUITE_P(
    CurrencyBar, CountUp,
    ::testing::Values(
        // 28 steps of -500 / 28 = -17: 983 ... 524, then 500.
        CountCase{"CoinsDown", true, 1000, 500, Then(Run(983, -17, 524), 500)},
        // 11 steps of 50 / 11 = 4: 14 ... 54, then 60.
        CountCase{"DiamondsUp", false, 10, 60, Then(Run(14, 4, 54), 60)},
        // A change below the step count stands still for 28 frames.
        CountCase{"SmallCoinChangeWaits", true, 100, 120, Then(std::vector<int>(28, 100), 120)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtHome, AHiddenBarDoesNotCountAndShowsTheTrueBalanceWhenItShowsAgain) {
  GameManager::ins->SetCoin(300);
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/rumbleBtn"));  // a mode's screen hides the bar
  ASSERT_FALSE(game.IsActive("UI/mainMenu/general"));
  GameController::ins->UpdateCoin(-200, nullptr);
  GameController::ins->UpdateDiamond(9, nullptr);
  EXPECT_EQ(game.Text(kCoins), "0");
  ASSERT_TRUE(game.Tap("UI/mainMenu/rumble/main/backBtn"));
  EXPECT_EQ(game.Text(kCoins), "100");
  EXPECT_EQ(game.Text(kDiamonds), "9");
  game.Frames(30);
  EXPECT_EQ(game.Text(kCoins), "100");
}

TEST_F(AtHome, ACountInterruptedByHidingTheBarEndsOnTheTrueBalanceAtTheNextShowing) {
  GameController::ins->UpdateCoin(2800, nullptr);
  game.Frames(5);
  EXPECT_EQ(game.Text(kCoins), "600");
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/rumbleBtn"));
  game.Frames(40);
  ASSERT_TRUE(game.Tap("UI/mainMenu/rumble/main/backBtn"));
  EXPECT_EQ(game.Text(kCoins), "2800");
}

}  // namespace
}  // namespace menus
