/*
 * Runs RunSimulation in process on the game's content and judges its return code and the text it
 * writes to the given stream. One test damages a copy of the data folder and expects code 1, a
 * message on stderr and an empty stream. The parameterised test plays a mode twice and compares
 * the two reports, so a further mode is covered by adding a ModeFigures row at the bottom.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Simulate.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "support/TemporaryDirectory.h"

namespace {

// A catalog that parses but lists no arena would leave the simulation no field to stand on.
TEST(SimulateTest, AnArenaCatalogWithoutArenasIsReportedNotPlayed) {
  testing_support::TemporaryDirectory data;
  // The damage goes into a copy, so the content folder the other tests read stays whole.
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

struct ModeFigures {
  const char* name;
  SimulationMode mode;
  int count;
  // An entry that ends in a newline, such as "rumbles: 4\n", pins the value too; the others pin
  // the label alone.
  std::vector<const char*> figures;  // the lines it prints, by their names
};
// gtest finds this by argument-dependent lookup and prints the mode's name instead of the raw
// bytes of the struct.
void PrintTo(const ModeFigures& c, std::ostream* out) { *out << c.name; }

class SimulatedModes : public ::testing::TestWithParam<ModeFigures> {};

// Each mode played in the real game and reported by name; the same seed plays it the same.
TEST_P(SimulatedModes, PrintTheirFiguresByNameAndRepeatWithTheirSeed) {
  const ModeFigures& c = GetParam();
  // Checks the return code with EXPECT, since the ASSERT macros work only in functions that return
  // void.
  const auto run = [&c] {
    std::ostringstream out;
    EXPECT_EQ(RunSimulation({c.count, 4, KP_CONTENT_DIR "/data", c.mode}, out), 0);
    return out.str();
  };
  const std::string figures = run();
  for (const char* name : c.figures) EXPECT_NE(figures.find(name), std::string::npos) << name << " in\n" << figures;
  // Cuts the report at the word speedup, so that figure may differ between two runs of one seed. A
  // figure printed after it would escape the comparison.
  const auto withoutSpeed = [](const std::string& text) { return text.substr(0, text.find("speedup")); };
  EXPECT_EQ(withoutSpeed(run()), withoutSpeed(figures));
}

// The lambda at the end names the instances; gtest wants those names unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Modes, SimulatedModes,
    ::testing::Values(ModeFigures{"Rumble", SimulationMode::Rumble, 4,
                                  {"rumbles: 4\n", "median_rumble_s: ", "p99_rumble_s: ", "player_team_win_share: ",
                                   "cross_pair_knockouts_share: ", "stalemates: ", "speedup: "}},
                      ModeFigures{"OneForAll", SimulationMode::OneForAll, 8,
                                  {"floors: 8\n", "won_share_floor0: ", "won_share_floor1: ", "won_share_floor2: ",
                                   "won_share_floor3: ", "median_floor_s: ", "timeouts_share: ", "speedup: "}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
