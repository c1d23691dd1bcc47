#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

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
  EXPECT_EQ(RunSimulation({3, 1, data.path().string(), SimulationMode::TwoPlayer}, out), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("arenas.json, arenas: needs the 7 arenas"), std::string::npos) << err;
  EXPECT_TRUE(out.str().empty());
}

// The tower's floors played through the real screens, each in turn, and reported by name; the
// same seed plays them the same.
TEST(SimulateTest, OneForAllFloorsAreReportedByFloorAndRepeatWithTheirSeed) {
  const auto run = [] {
    std::ostringstream out;
    EXPECT_EQ(RunSimulation({8, 4, KP_CONTENT_DIR "/data", SimulationMode::OneForAll}, out), 0);
    return out.str();
  };
  const std::string figures = run();
  for (const char* name : {"floors: 8\n", "won_share_floor0: ", "won_share_floor1: ", "won_share_floor2: ",
                           "won_share_floor3: ", "median_floor_s: ", "timeouts_share: ", "speedup: "})
    EXPECT_NE(figures.find(name), std::string::npos) << name << " in\n" << figures;
  const auto withoutSpeed = [](const std::string& text) { return text.substr(0, text.find("speedup")); };
  EXPECT_EQ(withoutSpeed(run()), withoutSpeed(figures));
}

}  // namespace
