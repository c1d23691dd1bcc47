/*
 * Starts the whole game headless through RunGame and reads the start report off its standard
 * output. Run plays one start on the fixture's saves folder, so several calls in one test are a
 * first start and later ones of the same player. Phases turns the captured text into names and
 * times. The report hangs on an environment variable, which belongs to the whole process, so each
 * test sets or clears it before a run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameLauncher.h"
#include "platform/io/Files.h"
#include "support/TemporaryDirectory.h"

namespace {

// The phases a start report printed, in order, with their times.
struct Phase {
  std::string name;
  double ms;
};

std::vector<Phase> Phases(const std::string& out) {
  std::vector<Phase> phases;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("start: ", 0) != 0) continue;
    // "start: game loaded 12.5 ms" gives "game loaded" and 12.5: the number lies between the last
    // " ms" and the space before it, so a name may hold spaces itself.
    const size_t ms = line.rfind(" ms");
    const size_t number = line.rfind(' ', ms - 1);
    phases.push_back({line.substr(7, number - 7), std::stod(line.substr(number + 1, ms - number - 1))});
  }
  return phases;
}

class StartReportTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT as well, so the switch does not leak into the next test.
  void TearDown() override { unsetenv("KICKPALS_START_REPORT"); }

  std::string Run(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--headless", "--data-dir", saves.path().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunGame(ParseCommandLine(args)), 0);
    // The data directory is a static setting, so it is reset rather than left pointing at this
    // test's folder.
    engine::Files::SetDataDirectory({});
    return testing::internal::GetCapturedStdout();
  }

  testing_support::TemporaryDirectory saves;
};

TEST_F(StartReportTest, EachPhaseOnceInOrderUntilTheFirstScreenTakesATap) {
  setenv("KICKPALS_START_REPORT", "1", 1);
  const std::vector<Phase> first = Phases(Run({"--frames", "30"}));
  ASSERT_EQ(first.size(), 4u);
  const char* names[] = {"engine ready", "game loaded", "first frame", "interactive name screen"};
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].name, names[i]);
    if (i > 0) {
      EXPECT_GE(first[i].ms, first[i - 1].ms) << names[i];
    }
  }

  // This run only takes the player past the name screen, with the report off; the saves it leaves
  // make the next start open on home.
  unsetenv("KICKPALS_START_REPORT");
  std::ofstream(saves / "name.txt") << "type UI/name/nameField Ana\ntype UI/name/ageField 12\ntap UI/name/confirmBtn\n";
  Run({"--script", (saves / "name.txt").string()});
  setenv("KICKPALS_START_REPORT", "1", 1);
  const std::vector<Phase> later = Phases(Run({"--frames", "30"}));
  ASSERT_EQ(later.size(), 4u);
  EXPECT_EQ(later.back().name, "interactive home");
}

TEST_F(StartReportTest, SilentUnlessAskedFor) {
  unsetenv("KICKPALS_START_REPORT");
  EXPECT_TRUE(Phases(Run({"--frames", "3"})).empty());
}

}  // namespace
