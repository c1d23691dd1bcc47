/*
 * Boots the whole game headless on a throwaway profile and steps it frame by frame.
 */
#include "SimulationGame.h"

#include "CommandLine.h"
#include "GameLauncher.h"
#include "platform/app/Application.h"
#include "platform/io/Files.h"

SimulationGame::SimulationGame(uint64_t seed, const std::string& dataDirectory) {
  CommandLine commandLine;
  commandLine.app.headless = true;
  commandLine.app.seed = seed;
  commandLine.app.dataDirectory = profile_.path();
  app_ = BootGame(commandLine, dataDirectory);
}

SimulationGame::~SimulationGame() {
  // The app must be gone before the data directory, shared by the whole process, is cleared.
  app_.reset();
  engine::Files::SetDataDirectory({});
}

void SimulationGame::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app_->RunFrame();
}
