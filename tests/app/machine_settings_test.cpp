// Settings that belong to the machine, not to the player: where the window was left and the
// pads mapped on it, kept in the config folder; the profile stays in its own folder.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/app/Application.h"
#include "platform/app/Display.h"
#include "support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

class MachineSettingsTest : public ::testing::Test {
 protected:
  testing_support::TemporaryDirectory config;
  testing_support::HarnessOptions Windowed() {
    testing_support::HarnessOptions options;
    options.windowed = true;
    options.configDirectory = config.path();
    return options;
  }
};

TEST_F(MachineSettingsTest, TheWindowOpensAtTheSizeThePlayerLeftItAt) {
  testing_support::GameHarness game(Windowed());
  EXPECT_TRUE(game.player().ExpectSize(1280, 720));
  ASSERT_TRUE(game.player().Resize(900, 500));
  game.Restart();
  EXPECT_TRUE(game.player().ExpectSize(900, 500));
  EXPECT_TRUE(game.IsActive("UI/name"));

  // Only the window's place is in the config folder; the profile is where it always was.
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(config.path())) kept.push_back(entry.path().filename());
  EXPECT_EQ(kept, std::vector<fs::path>{"window.json"});
  EXPECT_TRUE(fs::exists(game.dataDirectory() / "Coin Key"));
}

// The game asks for full screen shortly after every start; a player who left it in a window
// finds it in that window.
TEST_F(MachineSettingsTest, TheGamesFullScreenGivesWayToThePlayersChoice) {
  testing_support::GameHarness game(Windowed());
  ASSERT_TRUE(game.WaitGame(1));
  EXPECT_TRUE(game.app().display().fullscreen()) << "a first start fills the screen";
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&f11);  // the player presses F11
  game.Frames(1);
  ASSERT_FALSE(game.app().display().fullscreen());
  ASSERT_TRUE(game.player().Resize(900, 500));
  game.Restart();
  ASSERT_TRUE(game.WaitGame(1));
  EXPECT_FALSE(game.app().display().fullscreen());
  EXPECT_TRUE(game.player().ExpectSize(900, 500));
}

TEST_F(MachineSettingsTest, PadsMappedInTheConfigFolderAreKnownToTheGame) {
  const char* guid = "03000000cccc0000cccc000000000000";
  std::ofstream(config / "gamecontrollerdb.txt") << guid << ",Config Folder Pad,a:b0,b:b1,platform:Linux,\n";
  testing_support::GameHarness game(Windowed());
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
  ASSERT_NE(mapping, nullptr);
  EXPECT_NE(std::string(mapping).find("Config Folder Pad"), std::string::npos) << mapping;
  SDL_free(mapping);
}

TEST_F(MachineSettingsTest, AHeadlessGameKeepsNoWindowPlace) {
  testing_support::HarnessOptions options;
  options.configDirectory = config.path();
  testing_support::GameHarness game(options);
  ASSERT_TRUE(game.player().Resize(900, 500));
  game.Restart();
  EXPECT_TRUE(game.player().ExpectSize(1280, 720));
  EXPECT_TRUE(fs::is_empty(config.path()));
}

}  // namespace
