#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "Simulate.h"
#include "support/TemporaryDirectory.h"

namespace {

std::map<std::string, double> Figures(const std::string& text) {
  std::map<std::string, double> figures;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t colon = line.find(": ");
    if (colon != std::string::npos) figures[line.substr(0, colon)] = std::stod(line.substr(colon + 2));
  }
  return figures;
}

// Fighters that jumped past each other used to stand kicking into the far walls for ever
// (seed 2 cut rallies 104 and 247 at the limit); the walls now throw them back into play.
TEST(SimulationTest, NoSeededRallyIsCutAtTheLimit) {
  std::ostringstream out;
  ASSERT_EQ(RunSimulation({300, 2, KP_CONTENT_DIR "/data"}, out), 0);
  auto f = Figures(out.str());
  EXPECT_EQ(f["stalemates"], 0);
  EXPECT_LE(f["p99_rally_s"], 30);
}

TEST(SimulationTest, PrintsEveryFigureForTheShippedTuning) {
  std::ostringstream out;
  ASSERT_EQ(RunSimulation({40, 11, KP_CONTENT_DIR "/data"}, out), 0);
  auto f = Figures(out.str());
  for (const char* name : {"rallies", "median_rally_s", "p99_rally_s", "left_win_share", "flip720_share",
                           "stalemates", "speedup", "rest_leg_error_deg", "rest_head_drift", "kick_lift_left",
                           "kick_lift_right"})
    EXPECT_EQ(f.count(name), 1u) << name;
  EXPECT_EQ(f["rallies"], 40);
  EXPECT_EQ(f["stalemates"], 0);
  EXPECT_GT(f["median_rally_s"], 0);
  EXPECT_LE(f["median_rally_s"], f["p99_rally_s"]);
  EXPECT_GT(f["left_win_share"], 0);
  EXPECT_LT(f["left_win_share"], 1);
  // The rest and kick probes are deterministic: hold them to the feel targets. A pair is put up
  // above the floor and lands a little askew, so the hip motor works the dead band and the
  // fighter creeps: never more than a quarter unit in a minute.
  EXPECT_LT(f["rest_leg_error_deg"], 1);
  EXPECT_LT(f["rest_head_drift"], 0.25);
  EXPECT_GT(f["kick_lift_left"], 0.5);
  EXPECT_GT(f["kick_lift_right"], 0.5);
}

TEST(SimulationTest, TheSameSeedPlaysTheSameRallies) {
  std::ostringstream a, b, other;
  ASSERT_EQ(RunSimulation({15, 4, KP_CONTENT_DIR "/data"}, a), 0);
  ASSERT_EQ(RunSimulation({15, 4, KP_CONTENT_DIR "/data"}, b), 0);
  ASSERT_EQ(RunSimulation({15, 5, KP_CONTENT_DIR "/data"}, other), 0);
  auto fa = Figures(a.str()), fb = Figures(b.str()), fo = Figures(other.str());
  for (auto* f : {&fa, &fb, &fo}) f->erase("speedup");
  ASSERT_EQ(fa.count("median_rally_s"), 1u) << a.str();
  EXPECT_EQ(fa, fb);
  EXPECT_NE(fa["median_rally_s"], fo["median_rally_s"]) << "another seed plays other rallies";
}

TEST(SimulationTest, MissingTuningIsReportedNotPlayed) {
  testing_support::TemporaryDirectory data;
  std::filesystem::copy(KP_CONTENT_DIR "/data", data.path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(data / "fighters.json");
  std::ostringstream out;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunSimulation({5, 1, data.path().string()}, out), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("fighters.json"), std::string::npos);
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
