// The art the build rasterized is the art a start draws: nothing is rasterized while the game
// runs, and the player's cache folder stays empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameHarness.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// The extension is compared with its leading dot, and each match adds one to the count.
int FilesUnder(const fs::path& folder, const std::string& extension) {
  int count = 0;
  // The iterator would throw on a folder that does not exist, so an absent folder counts as
  // holding no files.
  if (!fs::exists(folder)) return 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) count += entry.path().extension() == extension;
  return count;
}

TEST(ShippedArt, EverySvgIsShippedRasterizedAndNothingElse) {
  const int svgs = FilesUnder(fs::path(KP_CONTENT_DIR) / "art", ".svg");
  // Guards the comparison below, which would also hold if both folders were empty or missing.
  ASSERT_GT(svgs, 100);
  EXPECT_EQ(FilesUnder(fs::path(KP_GENERATED_DIR) / "art", ".raster"), svgs);
}

TEST(ShippedArt, HomeAndAMatchDrawWithoutRasterizingAnything) {
  testing_support::TemporaryDirectory cache;
  // Set before the game is built, so that its start already sees the empty folder as the cache.
  setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
  testing_support::GameHarness game;
  ASSERT_TRUE(game.Type("UI/name/nameField", "Ana"));
  ASSERT_TRUE(game.Type("UI/name/ageField", "12"));
  ASSERT_TRUE(game.Tap("UI/name/confirmBtn"));
  game.Screenshot("shipped_art_home");
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/twoPlayerBtn"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/twoPlayer/changeMap/playBtn"));
  ASSERT_TRUE(game.WaitFor("UI/ingame/ready"));
  game.Screenshot("shipped_art_match");
  // Checked after both home and a match have been drawn, since a missing picture would only be
  // rasterized once something needs it.
  EXPECT_EQ(FilesUnder(cache.path(), ".raster"), 0) << "art was rasterized at run time";
}

}  // namespace
