// A player script's pads are pads plugged in through SDL: virtual game controllers that go
// through SDL's controller mapping and events, and kick as a player's pads do.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/ScriptPads.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "support/GameHarness.h"
#include "support/TemporaryDirectory.h"

namespace {

class ScriptPadsTest : public ::testing::Test {
 protected:
  // Walks from the name screen into a running two-player match, because the kick buttons are
  // counted there. The counters are attached last, so they start at zero with the match already
  // open.
  void SetUp() override {
    ASSERT_TRUE(game.Type("UI/name/nameField", "Ana"));
    ASSERT_TRUE(game.Type("UI/name/ageField", "12"));
    ASSERT_TRUE(game.Tap("UI/name/confirmBtn"));
    ASSERT_TRUE(game.Tap("UI/mainMenu/home/twoPlayerBtn"));
    ASSERT_TRUE(game.Tap("UI/mainMenu/twoPlayer/changeMap/playBtn"));
    ASSERT_TRUE(game.WaitFor("UI/ingame/ready", 3));
    ASSERT_TRUE(game.Tap("UI/ingame/ready/leftBtn"));
    Count("leftBtn", leftKicks);
    Count("rightBtn", rightKicks);
  }
  // Adds a listener beside whatever the button already does, so a kick is counted when the
  // button's click fires, whichever device caused it. The counter is held by reference and must
  // outlive the button's use.
  void Count(const std::string& button, int& kicks) {
    game.Find("UI/ingame/twoPlayer/" + button)->GetComponent<engine::ui::Button>()->onClick.AddListener([&kicks] { ++kicks; });
  }
  int Run(const std::string& script) {
    const auto file = dir.path() / "pads.txt";
    std::ofstream(file) << script;
    return engine::RunScriptFile(game.app(), file.string());
  }
  // Only virtual joysticks count, so a real pad plugged into the machine does not change the
  // result.
  static int VirtualPads() {
    int count = 0;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) count += SDL_JoystickIsVirtual(i) == SDL_TRUE;
    return count;
  }

  testing_support::GameHarness game;
  testing_support::TemporaryDirectory dir;
  int leftKicks = 0, rightKicks = 0;
};

TEST_F(ScriptPadsTest, PadAKicksWithAVirtualControllerPluggedInForTheScript) {
  // The baseline: without it, the count of one below would not show that the script plugged the
  // pad in.
  EXPECT_EQ(VirtualPads(), 0) << "no pad before the script uses one";
  ASSERT_EQ(Run("pad a\n"), 0);
  EXPECT_TRUE(game.app().scriptPads().areVirtual());
  EXPECT_EQ(VirtualPads(), 1);
  EXPECT_TRUE(game.app().input().IsPadConnected(0));
  // A lone pad plays the right side.
  EXPECT_EQ(rightKicks, 1);
  EXPECT_EQ(leftKicks, 0);
}

TEST_F(ScriptPadsTest, ASecondPadNamedByNumberIsPluggedInAfterTheFirstAndTakesTheRightSide) {
  // Pad 2 is named before the first pad has been used, yet the first still takes the left side.
  // The two "pad 2 a" lines give two right kicks and the single "pad a" gives one left kick.
  ASSERT_EQ(Run("pad 2 a\n"
                "pad a\n"
                "pad 2 a\n"),
            0);
  EXPECT_EQ(VirtualPads(), 2);
  EXPECT_EQ(game.app().input().padCount(), 2);
  EXPECT_EQ(leftKicks, 1);
  EXPECT_EQ(rightKicks, 2);
}

}  // namespace
