#pragma once
#include <filesystem>
#include <memory>

#include "CommandLine.h"

namespace engine {
class Application;
}

// Makes the app the command line asks for (windowed or headless) with the game, or the engine
// demo, loaded and ready for its first frame: what ./play runs, and what the test harness boots.
// The catalogs and tuning come from the content's data folder, or from `catalogs` when given
// (a simulation of tuned copies). Missing content throws ContentNotFound; broken content
// throws engine::ContentError.
std::unique_ptr<engine::Application> BootGame(const CommandLine& commandLine, const std::filesystem::path& catalogs = {});

// Starts the game as the command line asks: windowed or headless, a script, a simulation.
// Returns the process exit code.
int RunGame(const CommandLine& commandLine);
