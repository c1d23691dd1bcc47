// The first start: the name and age screen, and what every later start opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "MenuWalk.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/io/PreferenceStore.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"

namespace menus {
namespace {

bool Named(GameHarness& game) { return game.app().preferences().HasKey(UI::ins->key); }

TEST(FirstStartTest, TheNameScreenLeadsHomeAndEveryLaterStartOpensHome) {
  GameHarness game;
  EXPECT_TRUE(game.IsActive("UI/name"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu"));
  EXPECT_EQ(GameManager::ins->Name(), "NoName");
  EXPECT_FALSE(Named(game));

  ConfirmName(game, "Ana", "12");
  EXPECT_FALSE(game.IsActive("UI/name"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/general"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting"));
  EXPECT_EQ(GameManager::ins->Name(), "Ana");
  EXPECT_EQ(game.StoredText("Name Key"), "Ana");
  EXPECT_EQ(game.ads().age(), 12);
  EXPECT_EQ(game.ads().CountCalls("SetAge"), 1);
  EXPECT_TRUE(Named(game));
  EXPECT_FALSE(game.StoredText(UI::ins->key));  // a preference, not a scrambled value file

  for (int start = 0; start < 2; ++start) {
    game.Restart();
    EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
    EXPECT_FALSE(game.IsActive("UI/name"));
    EXPECT_EQ(GameManager::ins->Name(), "Ana");
  }
}

TEST(FirstStartTest, AProfileWhoseNameWasNeverConfirmedShowsTheNameScreenAgain) {
  GameHarness game;
  GameManager::ins->SetCoin(40);
  ASSERT_TRUE(game.Type("UI/name/nameField", "Half"));
  game.Restart();
  EXPECT_TRUE(game.IsActive("UI/name"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu"));
  EXPECT_EQ(GameManager::ins->Coin(), 40);  // the profile was loaded, not made anew
  EXPECT_EQ(GameManager::ins->Name(), "NoName");
}

// The preferences hold the first-run markers only. Lost (deleted, or damaged and set aside)
// under a saved profile, they must not bring the name screen back, whose confirm would write
// over the name: the player goes home with their name, told in one line.
TEST(FirstStartTest, LostOrDamagedPreferencesKeepTheNameAndGoHome) {
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> losses[] = {
      {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
      {"damaged", [](const std::filesystem::path& file) { std::ofstream(file) << "{\"Profile Cre"; }},
  };
  for (const auto& [loss, lose] : losses) {
    SCOPED_TRACE(loss);
    GameHarness game;
    ConfirmName(game, "Ana", "12");
    GameManager::ins->SetCoin(40);
    testing::internal::CaptureStderr();
    game.Restart([&] { lose(game.dataDirectory() / "preferences.json"); });
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
    EXPECT_FALSE(game.IsActive("UI/name"));
    EXPECT_EQ(GameManager::ins->Name(), "Ana");
    EXPECT_EQ(GameManager::ins->Coin(), 40);
    EXPECT_TRUE(Named(game));

    testing::internal::CaptureStderr();
    game.Restart();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "every marker is back on disk";
    EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
    EXPECT_EQ(game.StoredText("Name Key"), "Ana");
  }
}

struct AgeCase {
  const char* name;
  const char* typed;
  const char* shownAfterEditing;  // the age field once editing has ended
  int age;                        // the age confirm hands on; 0 when it stays on the screen
};

class AgeRules : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeRules, DecideWhetherConfirmProceeds) {
  const AgeCase& c = GetParam();
  GameHarness game;
  ASSERT_TRUE(game.Type("UI/name/nameField", "Ana"));
  ASSERT_TRUE(game.Type("UI/name/ageField", c.typed));
  EXPECT_EQ(game.Text("UI/name/ageField"), c.shownAfterEditing);
  ASSERT_TRUE(game.Tap("UI/name/confirmBtn"));
  game.Frames(2);
  if (c.age > 0) {
    EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
    EXPECT_EQ(game.ads().age(), c.age);
    EXPECT_TRUE(Named(game));
    return;
  }
  // Nothing happens at all: no message, no age, no name, no key.
  EXPECT_TRUE(game.IsActive("UI/name"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu"));
  EXPECT_EQ(game.ads().CountCalls("SetAge"), 0);
  EXPECT_EQ(GameManager::ins->Name(), "NoName");
  EXPECT_FALSE(Named(game));
}

INSTANTIATE_TEST_SUITE_P(
    NameScreen, AgeRules,
    ::testing::Values(AgeCase{"MinusFiveBecomes130AndProceeds", "-5", "130", 130},
                      AgeCase{"OneProceeds", "1", "1", 1},
                      AgeCase{"ZeroStays", "0", "0", 0},
                      AgeCase{"MinusZeroStays", "-0", "-0", 0},
                      // The field takes digits only, so letters never arrive.
                      AgeCase{"LettersStay", "abc", "", 0},
                      AgeCase{"EmptyStays", "", "", 0},
                      AgeCase{"AMinusSignAloneStays", "-", "-", 0},
                      AgeCase{"AboveThe32BitRangeStays", "2147483648", "2147483648", 0},
                      AgeCase{"BelowThe32BitRangeStaysUnchanged", "-2147483649", "-2147483649", 0},
                      AgeCase{"TheLargest32BitAgeProceeds", "2147483647", "2147483647", 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstStartTest, AnEmptyNameWithAgeTwelveIsStoredEmpty) {
  GameHarness game;
  ASSERT_TRUE(game.Type("UI/name/ageField", "12"));
  ASSERT_TRUE(game.Tap("UI/name/confirmBtn"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  EXPECT_EQ(GameManager::ins->Name(), "");
  EXPECT_EQ(game.StoredText("Name Key"), "");
  game.Restart();
  EXPECT_EQ(GameManager::ins->Name(), "");
}

TEST(FirstStartTest, TheArrowsStepTheAgeFromOneTo130) {
  GameHarness game;
  ASSERT_TRUE(game.Tap("UI/name/ageDownBtn"));
  EXPECT_EQ(game.Text("UI/name/ageField"), "1");
  ASSERT_TRUE(game.Tap("UI/name/ageUpBtn"));
  EXPECT_EQ(game.Text("UI/name/ageField"), "2");
  ASSERT_TRUE(game.Type("UI/name/ageField", "130"));
  ASSERT_TRUE(game.Tap("UI/name/ageUpBtn"));
  EXPECT_EQ(game.Text("UI/name/ageField"), "130");
  ASSERT_TRUE(game.Type("UI/name/ageField", "abc"));
  ASSERT_TRUE(game.Tap("UI/name/ageUpBtn"));
  EXPECT_EQ(game.Text("UI/name/ageField"), "1");
}

// Typing into the focused field starts it (Return does too), and Return confirms it and moves
// on down the screen; the arrows walk it.
TEST(FirstStartTest, KeysAloneFillInTheScreenAndConfirm) {
  GameHarness game;
  game.Frames(1);  // the screen is up
  PressKey(game, "down");
  EXPECT_TRUE(HasFocus(game, "UI/name/nameField"));
  for (const char* key : {"k", "i", "m"}) PressKey(game, key);
  PressKey(game, "return");
  EXPECT_EQ(game.Text("UI/name/nameField"), "kim");
  EXPECT_TRUE(HasFocus(game, "UI/name/ageField"));
  TypeWithKeys(game, "-5");
  EXPECT_EQ(game.Text("UI/name/ageField"), "130");
  EXPECT_TRUE(HasFocus(game, "UI/name/confirmBtn"));
  PressKey(game, "escape");  // there is no way back from the first start
  EXPECT_TRUE(game.IsActive("UI/name"));
  PressKey(game, "return");
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  EXPECT_EQ(GameManager::ins->Name(), "kim");
  EXPECT_EQ(game.ads().age(), 130);
}

// Tab leaves the name being typed for the next widget, Shift+Tab for the one before; what was
// typed stays.
TEST(FirstStartTest, TabAndShiftTabLeaveTheFieldBeingTyped) {
  GameHarness game;
  game.Frames(1);
  PressKey(game, "down");
  for (const char* key : {"a", "n", "a"}) PressKey(game, key);
  PressKey(game, "tab");
  EXPECT_EQ(game.Text("UI/name/nameField"), "ana");
  EXPECT_TRUE(HasFocus(game, "UI/name/ageDownBtn"));
  PressKey(game, "right");
  PressKey(game, "1");
  PressKey(game, "2");
  const engine::KeyCode tab = *engine::KeyFromName("tab");
  game.app().input().PushKeyDown(tab, {.shift = true});
  game.Frames(1);
  game.app().input().PushKeyUp(tab);
  EXPECT_EQ(game.Text("UI/name/ageField"), "12");
  EXPECT_TRUE(HasFocus(game, "UI/name/ageDownBtn"));
  PressKey(game, "a");  // a widget that is no field takes no typing
  EXPECT_EQ(game.Text("UI/name/nameField"), "ana");
}

// A pad cannot type: the arrows beside the age set it, and the name may stay empty.
TEST(FirstStartTest, APadAloneSetsTheAgeAndConfirms) {
  GameHarness game;
  game.Frames(1);
  game.Pad(engine::PadButton::Down);
  EXPECT_TRUE(HasFocus(game, "UI/name/nameField"));
  game.Pad(engine::PadButton::Down);
  EXPECT_TRUE(HasFocus(game, "UI/name/ageField"));
  game.Pad(engine::PadButton::Right);
  EXPECT_TRUE(HasFocus(game, "UI/name/ageUpBtn"));
  for (int i = 0; i < 12; ++i) game.Pad(engine::PadButton::A);
  EXPECT_EQ(game.Text("UI/name/ageField"), "12");
  game.Pad(engine::PadButton::Down);
  EXPECT_TRUE(HasFocus(game, "UI/name/confirmBtn"));
  game.Pad(engine::PadButton::A);
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  EXPECT_EQ(game.ads().age(), 12);
  EXPECT_EQ(GameManager::ins->Name(), "");
}

}  // namespace
}  // namespace menus
