// Every road script in this folder, played by the built game the way a person runs it:
// kickpals --headless --script FILE --data-dir FRESH_FOLDER, which must end with exit code 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TemporaryDirectory.h"

namespace {

std::vector<std::filesystem::path> RoadScripts() {
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KP_SOURCE_DIR) / "tests" / "roads"))
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

struct GameRun {
  int exitCode = -1;
  std::string output;
};

GameRun RunGame(const std::string& arguments) {
  const std::string command = "'" + (std::filesystem::path(KP_BINARY_DIR) / "kickpals").string() + "' " + arguments + " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class RoadScriptTest : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(RoadScriptTest, TheBuiltGameWalksItToTheEnd) {
  testing_support::TemporaryDirectory data;
  const GameRun run = RunGame("--headless --script '" + GetParam().string() + "' --data-dir '" + data.path().string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadScriptTest, ::testing::ValuesIn(RoadScripts()),
                         [](const auto& info) { return info.param.stem().string(); });

}  // namespace
