#pragma once
#include <memory>
#include <string>

#include "CommandLine.h"
#include "ContentPaths.h"

namespace engine {
class Application;
}

// Makes the app the command line asks for (windowed or headless) with the game, or the engine
// demo, loaded and ready for its first frame: what ./play runs, and what the test harness boots.
// The catalogs and tuning come from `contentDataDirectory`. Broken content throws engine::ContentError.
std::unique_ptr<engine::Application> BootGame(const CommandLine& commandLine,
                                              const std::string& contentDataDirectory = ContentDataDirectory());

// Starts the game as the command line asks: windowed or headless, a script, a simulation.
// Returns the process exit code.
int RunGame(const CommandLine& commandLine);
