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

#include "support/ShellWords.h"
#include "platform/device/Device.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

struct Road {
  const char* name;
  std::vector<const char*> scripts;  // in tests/roads, played in this order
  const char* options = "";          // besides --headless, --script and --data-dir
  int seed = 1;                      // every walk plays on one seed
  bool windowed = false;
  const char* lost = nullptr;        // a file of the data folder lost before each later script
  bool needsNetwork = false;         // walks online: the device must report some network
};
void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

using testing_support::Quoted;
using testing_support::ReadAll;

class RoadScripts : public ::testing::TestWithParam<Road> {};

// Every walk plays on a seed of its own: its rallies are decided by the physics of the arena
// drawn, and an unseeded walk would meet another arena, and another outcome, at every run.
TEST_P(RoadScripts, PlayThroughToTheEnd) {
  const Road& road = GetParam();
  if (road.needsNetwork && !engine::Device().IsNetworkReachable())
    GTEST_SKIP() << "this machine has no network, which the online road needs (its offline road runs with --offline)";
  const testing_support::TemporaryDirectory data, config;
  const fs::path shots = fs::path(KP_BINARY_DIR) / "screenshots" / "roads" / road.name;
  fs::create_directories(shots);
  const fs::path game = fs::path(KP_BINARY_DIR) / "kickpals";
  for (const char* script : road.scripts) {
    if (road.lost && script != road.scripts.front()) fs::remove(data / road.lost);
    const fs::path file = fs::path(KP_SOURCE_DIR) / "tests" / "roads" / script;
    const fs::path log = shots / (std::string(script) + ".log");
    const std::string environment = "XDG_CONFIG_HOME=" + Quoted(config.path()) +
                                    (road.windowed ? " SDL_VIDEODRIVER=dummy " : " ");
    const std::string command = "cd " + Quoted(shots) + " && " + environment + Quoted(game) +
                                (road.windowed ? " " : " --headless ") + road.options + " --seed " + std::to_string(road.seed) + " --script " + Quoted(file) +
                                " --data-dir " + Quoted(data.path()) + " > " + Quoted(log) + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << script;
    EXPECT_EQ(WEXITSTATUS(status), 0) << script << ":\n" << ReadAll(log);
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadScripts,
                         ::testing::Values(Road{.name = "FirstStart", .scripts = {"first_start.txt", "later_start.txt"}},
                                           Road{.name = "TwoPlayer", .scripts = {"two_player.txt", "two_player_later.txt"}},
                                           Road{.name = "TwoPlayerByKeys", .scripts = {"two_player_keys.txt"}},
                                           Road{.name = "TwoPlayerByPads", .scripts = {"two_player_pad.txt"}},
                                           Road{.name = "Shop", .scripts = {"shop.txt"}},
                                           // With seed 1 the player who stands still wins the first map.
                                           Road{.name = "Rumble", .scripts = {"rumble.txt"}},
                                           Road{.name = "OneForAll", .scripts = {"one_for_all.txt"}},
                                           Road{.name = "OneForAllByPad", .scripts = {"one_for_all_pad.txt"}},
                                           // With seed 4 the player who kicks once a second loses.
                                           Road{.name = "Online", .scripts = {"online.txt", "online_lose.txt"}, .seed = 4,
                                                .needsNetwork = true},
                                           Road{.name = "OnlineOffline", .scripts = {"online_offline.txt"}, .options = "--offline"},
                                           // The name and the profile outlive lost preferences.
                                           Road{.name = "LostPreferences", .scripts = {"first_start.txt", "later_start.txt"},
                                                .lost = "preferences.json"},
                                           // A first start cut short before one of its files landed.
                                           Road{.name = "UnfinishedFirstStart", .scripts = {"first_frames.txt", "first_start.txt"},
                                                .lost = "Coin Key"},
                                           Road{.name = "DemoWalk", .scripts = {"demo_walk.txt"}, .options = "--demo"},
                                           Road{.name = "WindowKeepsItsPlace", .scripts = {"window_left.txt", "window_back.txt"},
                                                .windowed = true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
