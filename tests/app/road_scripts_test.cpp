/*
 * Turns each text file in the roads folder into a test of its own. The file names are collected
 * first, then each script is played in a fresh game and must end with exit code 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/ScriptRunner.h"
#include "support/GameHarness.h"

namespace {

// Every road script under tests/roads/, walked through the game as ./play --script walks it.
std::vector<std::string> RoadScripts() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(KP_SOURCE_DIR "/tests/roads"))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  // Directory iteration has no defined order; sorting keeps the order of the tests stable.
  std::sort(names.begin(), names.end());
  return names;
}

class RoadScriptTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RoadScriptTest, WalksToItsEnd) {
  testing_support::GameHarness game;
  const std::string file = KP_SOURCE_DIR "/tests/roads/" + GetParam() + ".txt";
  EXPECT_EQ(engine::RunScriptFile(game.app(), file), 0) << file;
}

// The file stem becomes the test name unchanged, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Roads, RoadScriptTest, ::testing::ValuesIn(RoadScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
