// The two-player set-up and its end screen with keys and pads: the focused button comes first,
// moving the focus chooses no map by accident, and closing the picker hands the focus back.
#include <functional>
#include <string>
#include <vector>

#include "TwoPlayerWalk.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/UiInput.h"
#include "ui/modes/UITwoPlayerEndGame.h"

namespace two_player {
namespace {

engine::KeyCode KeyNamed(const char* name) { return *engine::KeyFromName(name); }

class SetUpKeysTest : public TwoPlayerWalk {
 protected:
  void Press(const char* key) { game.Key(KeyNamed(key)); }
  ::testing::AssertionResult Focus(const std::string& path) {
    const auto result = game.player().ExpectFocus(path);
    if (result) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.message;
  }
  int Chosen() { return GameManager::ins->UsedMap(); }
};

struct FocusedButton {
  const char* name;
  std::function<void(testing_support::GameHarness&)> open;  // from home
  std::vector<const char*> route;  // keys to the button; the first shows the screen's focus
  const char* button;
  const char* reached;     // what Return on it shows
  const char* notReached;  // what the screen's Return hotkey would show
};
void PrintTo(const FocusedButton& c, std::ostream* out) { *out << c.name; }

class FocusedButtonTest : public SetUpKeysTest, public ::testing::WithParamInterface<FocusedButton> {};

// Play and Rematch answer Return only while nothing has the focus: Return on a focused button
// presses that button.
TEST_P(FocusedButtonTest, ReturnPressesTheFocusedButtonNotTheScreensReturnButton) {
  const FocusedButton& c = GetParam();
  c.open(game);
  game.WaitReal(0.3);
  for (const char* key : c.route) Press(key);
  ASSERT_TRUE(Focus(c.button));
  Press("return");
  EXPECT_TRUE(game.IsActive(c.reached)) << c.reached;
  EXPECT_FALSE(game.IsActive(c.notReached)) << c.notReached;
}

void OpenMap(testing_support::GameHarness& g) { ASSERT_TRUE(g.Tap(kHome + "/twoPlayerBtn")); }
void OpenEnd(testing_support::GameHarness& g) {
  OpenMap(g);
  UI::ins->mainMenu->twoPlayer->endgame->Show(true, true);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FocusedButtonTest,
    ::testing::Values(FocusedButton{"LeftChange", OpenMap, {"down", "left"}, "UI/mainMenu/twoPlayer/changeMap/changeLeft",
                                    "UI/mainMenu/twoPlayer/changeMap/change", "UI/mainMenu/twoPlayer/loading"},
                      FocusedButton{"RightChange", OpenMap, {"down", "right"}, "UI/mainMenu/twoPlayer/changeMap/changeRight",
                                    "UI/mainMenu/twoPlayer/changeMap/change", "UI/mainMenu/twoPlayer/loading"},
                      FocusedButton{"MapHome", OpenMap, {"down", "up", "up"}, "UI/mainMenu/twoPlayer/changeMap/backBtn",
                                    "UI/mainMenu/home", "UI/mainMenu/twoPlayer/loading"},
                      FocusedButton{"EndHome", OpenEnd, {"down", "down", "left"}, "UI/mainMenu/twoPlayer/endgame/backBtn",
                                    "UI/mainMenu/home", "UI/mainMenu/twoPlayer/loading"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetUpKeysTest, WithNothingFocusedReturnStillPlays) {
  OpenMapScreen();
  Press("return");
  EXPECT_TRUE(game.IsActive(kFaceOff));
}

// Up from Play enters the carousel on the chosen cell, up again leaves it; Tab walks the whole
// screen round; the map stays the one chosen all along.
TEST_F(SetUpKeysTest, ArrowsAndTabAcrossTheCarouselChooseNoMap) {
  GameManager::ins->SetUsedMap(2);
  OpenMapScreen();
  game.WaitReal(0.6);
  Press("down");  // shows the focus, on Play
  ASSERT_TRUE(Focus(kMap + "/playBtn"));
  Press("up");
  EXPECT_TRUE(Focus(Cell(2)));
  Press("up");
  EXPECT_TRUE(Focus(kMap + "/backBtn"));
  for (const char* key : {"down", "right", "up"}) Press(key);
  EXPECT_TRUE(Focus(Cell(2))) << "round by Change and Play, and in again on the chosen cell";
  Press("down");
  const size_t stops = engine::ui::UiInput::Of(game.app().scene()).FocusCandidates().size();
  for (size_t tab = 0; tab < stops + 1; ++tab) Press("tab");
  game.WaitReal(0.6);
  EXPECT_EQ(Chosen(), 2);
  EXPECT_EQ(game.StoredInt("Used Map Key"), 2);
  EXPECT_EQ(game.Text(kMap + "/mapName"), GameManager::ins->mapData.mapData[2].mapName);
}

// Left and right on the focused carousel choose as a slider's value changes: at once, so Play
// pressed straight after starts on the new map.
TEST_F(SetUpKeysTest, LeftAndRightOnTheCarouselChooseAtOnce) {
  OpenMapScreen();
  game.WaitReal(0.6);
  game.Pad(engine::PadButton::Up);
  game.Pad(engine::PadButton::Up);
  ASSERT_TRUE(Focus(Cell(0)));
  game.Pad(engine::PadButton::Right);
  EXPECT_EQ(game.StoredInt("Used Map Key"), 1);
  EXPECT_TRUE(Focus(Cell(1)));
  game.Pad(engine::PadButton::Down);
  game.Pad(engine::PadButton::A);
  ASSERT_TRUE(game.WaitFor(kReady, 3));
  EXPECT_EQ(ShownArena(), 1);
}

TEST_F(SetUpKeysTest, ThePickerHandsTheFocusBackToTheChangeButtonThatOpenedIt) {
  OpenMapScreen();
  game.Pad(engine::PadButton::Down);
  game.Pad(engine::PadButton::Right);
  ASSERT_TRUE(Focus(kMap + "/changeRight"));
  game.Pad(engine::PadButton::A);
  ASSERT_TRUE(game.IsActive(kPicker));
  EXPECT_TRUE(Focus(Row(0)));
  game.Pad(engine::PadButton::B);
  EXPECT_FALSE(game.IsActive(kPicker));
  EXPECT_TRUE(Focus(kMap + "/changeRight"));
  game.Pad(engine::PadButton::A);
  game.Pad(engine::PadButton::A);  // takes the first row
  EXPECT_FALSE(game.IsActive(kPicker));
  EXPECT_TRUE(Focus(kMap + "/changeRight"));
}

}  // namespace
}  // namespace two_player
