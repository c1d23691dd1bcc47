#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "Simulate.h"
#include "platform/app/AppSettings.h"

// What the player or a script asked for on the command line.
struct CommandLine {
  engine::AppSettings app;
  std::string script;     // --script FILE
  std::filesystem::path contentDirectory;  // --content-dir DIR; empty: found from the executable
  int simulateRallies = 0;  // --simulate N
  SimulationMode simulateMode = SimulationMode::TwoPlayer;  // --mode NAME
  bool engineDemo = false;  // --demo: the engine's show-case instead of the game
  bool help = false;
  std::string error;      // empty when every argument was understood
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* CommandLineUsage();
