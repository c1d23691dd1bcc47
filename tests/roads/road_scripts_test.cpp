// The roads players walk, as player scripts played by the built game:
//   kickpals --headless --script FILE --data-dir DIR
// Each road is one or more scripts played in turn on one data folder and one config folder, so
// a later script sees what the earlier starts saved. A windowed road plays in a real window
// under SDL's dummy video driver. A road's screenshots land in <build>/screenshots/roads/NAME.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

struct Road {
  const char* name;
  std::vector<const char*> scripts;  // in tests/roads, played in this order
  const char* options = "";          // besides --headless, --script and --data-dir
  bool windowed = false;
};
void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

std::string Quoted(const fs::path& path) {
  std::string out = "'";
  for (char c : path.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class RoadScripts : public ::testing::TestWithParam<Road> {};

// Every walk plays on one seed: its rallies are decided by the physics of the arena drawn, and an
// unseeded walk would meet another arena, and another outcome, at every run.
TEST_P(RoadScripts, PlayThroughToTheEnd) {
  const Road& road = GetParam();
  const testing_support::TemporaryDirectory data, config;
  const fs::path shots = fs::path(KP_BINARY_DIR) / "screenshots" / "roads" / road.name;
  fs::create_directories(shots);
  const fs::path game = fs::path(KP_BINARY_DIR) / "kickpals";
  for (const char* script : road.scripts) {
    const fs::path file = fs::path(KP_SOURCE_DIR) / "tests" / "roads" / script;
    const fs::path log = shots / (std::string(script) + ".log");
    const std::string environment = "XDG_CONFIG_HOME=" + Quoted(config.path()) +
                                    (road.windowed ? " SDL_VIDEODRIVER=dummy " : " ");
    const std::string command = "cd " + Quoted(shots) + " && " + environment + Quoted(game) +
                                (road.windowed ? " " : " --headless ") + road.options + " --seed 1 --script " + Quoted(file) +
                                " --data-dir " + Quoted(data.path()) + " > " + Quoted(log) + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << script;
    EXPECT_EQ(WEXITSTATUS(status), 0) << script << ":\n" << ReadAll(log);
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadScripts,
                         ::testing::Values(Road{"FirstStart", {"first_start.txt", "later_start.txt"}},
                                           Road{"TwoPlayer", {"two_player.txt", "two_player_later.txt"}},
                                           Road{"TwoPlayerByKeys", {"two_player_keys.txt"}},
                                           Road{"TwoPlayerByPads", {"two_player_pad.txt"}},
                                           Road{"Shop", {"shop.txt"}},
                                           Road{"OneForAll", {"one_for_all.txt"}},
                                           Road{"OneForAllByPad", {"one_for_all_pad.txt"}},
                                           Road{"DemoWalk", {"demo_walk.txt"}, "--demo"},
                                           Road{"WindowKeepsItsPlace", {"window_left.txt", "window_back.txt"}, "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
