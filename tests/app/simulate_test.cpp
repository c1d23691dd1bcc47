#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "Simulate.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "support/TemporaryDirectory.h"

namespace {

// A catalog that parses but lists no arena would leave the simulation no field to stand on.
TEST(SimulateTest, AnArenaCatalogWithoutArenasIsReportedNotPlayed) {
  testing_support::TemporaryDirectory data;
  std::filesystem::copy(KP_CONTENT_DIR "/data", data.path(), std::filesystem::copy_options::recursive);
  engine::Json arenas = engine::ReadJsonFile(data / "arenas.json");
  arenas["arenas"] = engine::Json::array();
  engine::Files::WriteAtomic(data / "arenas.json", engine::ToPrettyJson(arenas));

  std::ostringstream out;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunSimulation({3, 1, data.path().string()}, out), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("arenas.json, arenas: needs the 7 arenas"), std::string::npos) << err;
  EXPECT_TRUE(out.str().empty());
}

// Everything but the speed: the same seed plays the same rumbles.
std::string WithoutSpeed(const std::string& figures) { return figures.substr(0, figures.find("speedup: ")); }

TEST(SimulateTest, RumblesPrintTheirFiguresAndTheSameSeedPlaysTheSameRumbles) {
  std::ostringstream first, second;
  const SimulationRequest request{4, 7, KP_CONTENT_DIR "/data", SimulationMode::Rumble};
  ASSERT_EQ(RunSimulation(request, first), 0);
  ASSERT_EQ(RunSimulation(request, second), 0);
  for (const char* name : {"rumbles: 4\n", "median_rumble_s: ", "p99_rumble_s: ", "player_team_win_share: ",
                           "cross_pair_knockouts_share: ", "stalemates: ", "speedup: "})
    EXPECT_NE(first.str().find(name), std::string::npos) << name << " in\n" << first.str();
  EXPECT_EQ(WithoutSpeed(first.str()), WithoutSpeed(second.str()));
  EXPECT_EQ(first.str().find("rallies"), std::string::npos) << "rumbles, not rallies";
}

}  // namespace
