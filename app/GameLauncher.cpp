#include "GameLauncher.h"

#include <cstdio>
#include <exception>
#include <iostream>

#include "ContentPaths.h"
#include "Simulate.h"
#include "platform/app/Application.h"
#include "platform/app/PlayerActions.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Scene.h"
#include "scene/DemoScene.h"
#include "scene/GameScene.h"

namespace {

// How long a headless run waits for the first head to touch the floor.
constexpr int kHeadlessRallyFrames = 120 * 60;

// A script ends the run when it is done; the final screenshot shows where it ended. A failed
// one has been reported by the renderer.
int RunScript(engine::Application& app, const CommandLine& commandLine) {
  const int result = engine::RunScriptFile(app, commandLine.script);
  const std::string& shot = commandLine.app.finalScreenshot;
  if (!shot.empty() && !engine::PlayerActions(app).Screenshot(shot) && result == 0) return 1;
  return result;
}

int Play(const CommandLine& commandLine) {
  engine::AppSettings settings = commandLine.app;
  ApplyContentPaths(settings);
  engine::Application app(settings);
  if (app.noDisplay()) std::puts("kickpals: no display, running headless");
  // Headless with nothing else asked for: one computer-against-computer rally, then stop.
  const bool oneRally = app.headless() && !commandLine.engineDemo && commandLine.script.empty() && settings.maxFrames < 0;

  bool rallyDecided = false;
  if (commandLine.engineDemo) {
    app.scene().SetSceneList({BuildDemoScene});
    app.scene().LoadSceneNow(0);
  } else {
    GameSceneOptions options{ContentDataDirectory(), settings.developmentPlatform, {}};
    if (oneRally) {
      options.onRallyDecided = [&rallyDecided](bool leftFell, double seconds) {
        std::printf("rally: the %s fighter fell first, after %.2f s of play\n", leftFell ? "left" : "right", seconds);
        rallyDecided = true;
      };
    }
    app.scene().SetSceneList(GameSceneList(options));
    app.scene().LoadSceneNow(1);
  }
  if (!commandLine.script.empty()) return RunScript(app, commandLine);
  if (oneRally) {
    while (!rallyDecided && app.framesRun() < kHeadlessRallyFrames && app.RunFrame()) {
    }
    if (!rallyDecided) std::printf("rally: no head touched the floor in %d s\n", kHeadlessRallyFrames / 60);
    return 0;
  }
  return app.Run();
}

}  // namespace

int RunGame(const CommandLine& commandLine) {
  try {
    if (commandLine.simulateRallies > 0) {
      SimulationRequest request{commandLine.simulateRallies, commandLine.app.seed.value_or(1), ContentDataDirectory()};
      return RunSimulation(request, std::cout);
    }
    return Play(commandLine);
  } catch (const std::exception& e) {
    // Broken content (a catalog, a sound table, tuning): the message names the file and the rule.
    std::fprintf(stderr, "kickpals: %s\n", e.what());
    return 1;
  }
}
