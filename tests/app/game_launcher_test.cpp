/*
 * Runs the game's launcher inside the test process with a given command line, and checks the exit
 * code and what the player reads on the terminal. The cases cover a missing display, a screenshot
 * that cannot be written and a content folder that is absent or incomplete. Failures are expected
 * to end with code 1 and exactly one line on the error stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "CommandLine.h"
#include "GameLauncher.h"
#include "platform/io/Files.h"
#include "support/TemporaryDirectory.h"

namespace {

struct Printed {
  int exitCode;
  std::string out, err;
};

// Capturing starts after parsing, so the captured text is only what the run itself printed. Both
// captures are ended by the reads below, which must happen before another launch can start its
// own.
Printed Launch(const std::vector<std::string>& args) {
  const CommandLine cl = ParseCommandLine(args);
  EXPECT_EQ(cl.error, "");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = RunGame(cl);
  Printed printed{code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  // The data directory is static state that outlasts a launch, so it is cleared before the next
  // one.
  engine::Files::SetDataDirectory({});
  return printed;
}

// Counts newline characters, so a message without a final newline counts as zero lines.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class GameLauncherTest : public ::testing::Test {
 protected:
  testing_support::TemporaryDirectory saves;
  // Initialized from the folder above, so the two members must stay in this order.
  std::string data = saves.path().string();
};

TEST_F(GameLauncherTest, AskingForHeadlessIsNotReportedAsAMissingDisplay) {
  const Printed p = Launch({"--headless", "--frames", "2", "--data-dir", data});
  EXPECT_EQ(p.exitCode, 0);
  EXPECT_EQ(p.out.find("no display"), std::string::npos) << p.out;
}

TEST_F(GameLauncherTest, AWindowWithoutADisplayRunsHeadlessAndSaysSo) {
  // Both variables have to go, or a Wayland session could still offer a window. They stay unset
  // for the rest of the process.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const Printed p = Launch({"--frames", "2", "--data-dir", data});
  EXPECT_EQ(p.exitCode, 0);
  EXPECT_NE(p.out.find("kickpals: no display, running headless"), std::string::npos) << p.out;
}

TEST_F(GameLauncherTest, AFailedScreenshotSaysWhyOnce) {
  // The parent folder is never created, so writing the picture has to fail.
  const std::string shot = (saves / "no folder" / "shot.png").string();
  std::ofstream(saves / "walk.txt") << "frames 2\n";
  // The same failure is reached by two routes, a fixed number of frames and a script, and each
  // must report it once.
  const std::vector<std::vector<std::string>> runs = {
      {"--headless", "--frames", "2", "--screenshot", shot, "--data-dir", data},
      {"--headless", "--script", (saves / "walk.txt").string(), "--screenshot", shot, "--data-dir", data},
  };
  for (const auto& args : runs) {
    const Printed p = Launch(args);
    EXPECT_EQ(p.exitCode, 1);
    EXPECT_EQ(Lines(p.err), 1) << p.err;
    EXPECT_NE(p.err.find(shot), std::string::npos) << p.err;
  }
}

// The player sees one line naming where the game looked, whatever was asked of it.
TEST_F(GameLauncherTest, MissingOrIncompleteContentStopsWithOneLineNamingTheFolder) {
  const std::string missing = (saves / "no content").string();
  // This folder exists but holds only an empty data folder, unlike the other one, which is never
  // created.
  std::filesystem::create_directories(saves / "half" / "data");
  const std::string half = (saves / "half").string();
  const std::vector<std::vector<std::string>> runs = {
      {"--headless", "--frames", "2", "--data-dir", data, "--content-dir", missing},
      {"--simulate", "3", "--content-dir", missing},
      {"--headless", "--frames", "2", "--data-dir", data, "--content-dir", half},
  };
  for (const auto& args : runs) {
    const Printed p = Launch(args);
    EXPECT_EQ(p.exitCode, 1);
    EXPECT_EQ(Lines(p.err), 1) << p.err;
    // Relies on the content folder being the last argument of every run above.
    const std::string& named = args.back();
    EXPECT_EQ(p.err.rfind("kickpals: ", 0), 0u) << p.err;
    EXPECT_NE(p.err.find("'" + named + "'"), std::string::npos) << p.err;
  }
}

}  // namespace
