// The player roads of tests/roads/, each played by the built game as a player's script is:
// kickpals --headless --script FILE --data-dir DIR, run in a folder of its own (where the
// script's screenshots go). A road passes with exit code 0; what the game said is printed when
// it does not.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "support/TemporaryDirectory.h"

namespace {

struct Road {
  const char* script;
  std::vector<std::string> options;  // besides --headless, --script and --data-dir
};

std::ostream& operator<<(std::ostream& out, const Road& road) { return out << road.script; }

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

class RoadScriptTest : public ::testing::TestWithParam<Road> {};

TEST_P(RoadScriptTest, TheBuiltGameWalksTheRoadToItsEnd) {
  const Road& road = GetParam();
  testing_support::TemporaryDirectory folder;
  const std::filesystem::path script = std::filesystem::path(KP_SOURCE_DIR) / "tests" / "roads" / road.script;
  ASSERT_TRUE(std::filesystem::exists(script)) << script;
  std::string command = "cd " + Quoted(folder.path().string()) + " && " +
                        Quoted((std::filesystem::path(KP_BINARY_DIR) / "kickpals").string()) + " --headless";
  for (const std::string& option : road.options) command += " " + option;
  command += " --script " + Quoted(script.string()) + " --data-dir " + Quoted((folder / "data").string()) +
             " >" + Quoted((folder / "said.txt").string()) + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  EXPECT_EQ(WEXITSTATUS(status), 0) << engine::Files::ReadAll(folder / "said.txt");
}

const Road kRoads[] = {
    {"demo_walk.txt", {"--demo"}},
};

INSTANTIATE_TEST_SUITE_P(Roads, RoadScriptTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                           std::string name = std::filesystem::path(info.param.script).stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
