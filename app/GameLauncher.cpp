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

// A script ends the run when it is done; the final screenshot shows where it ended.
int RunScript(engine::Application& app, const CommandLine& commandLine) {
  const int result = engine::RunScriptFile(app, commandLine.script);
  const std::string& shot = commandLine.app.finalScreenshot;
  if (!shot.empty()) {
    if (auto r = engine::PlayerActions(app).Screenshot(shot); !r) {
      std::fprintf(stderr, "%s\n", r.message.c_str());
      if (result == 0) return 1;
    }
  }
  return result;
}

int Play(const CommandLine& commandLine) {
  bool oneRally = false, rallyDecided = false;
  const auto onRally = [&](bool leftFell, double seconds) {
    const char* side = leftFell ? "left" : "right";
    if (oneRally) {
      std::printf("rally: the %s fighter fell first, after %.2f s of play\n", side, seconds);
      rallyDecided = true;
    } else {
      std::printf("sandbox: the %s fighter fell first after %.2f s\n", side, seconds);
    }
  };
  const std::unique_ptr<engine::Application> app = BootGame(commandLine, onRally);
  if (app->headless()) std::puts("kickpals: no display, running headless");
  // Headless with nothing else asked for: one computer-against-computer rally, then stop.
  oneRally = app->headless() && !commandLine.engineDemo && commandLine.script.empty() && commandLine.app.maxFrames < 0;
  if (!commandLine.script.empty()) return RunScript(*app, commandLine);
  if (oneRally) {
    while (!rallyDecided && app->framesRun() < kHeadlessRallyFrames && app->RunFrame()) {
    }
    if (!rallyDecided) std::printf("rally: no head touched the floor in %d s\n", kHeadlessRallyFrames / 60);
    return 0;
  }
  return app->Run();
}

}  // namespace

std::unique_ptr<engine::Application> BootGame(const CommandLine& commandLine,
                                              std::function<void(bool leftFell, double seconds)> onRallyDecided) {
  engine::AppSettings settings = commandLine.app;
  ApplyContentPaths(settings);
  auto app = std::make_unique<engine::Application>(settings);
  if (commandLine.engineDemo) {
    app->scene().SetSceneList({BuildDemoScene});
    app->scene().LoadSceneNow(0);
  } else {
    GameSceneOptions options{ContentDataDirectory(), settings.developmentPlatform, std::move(onRallyDecided)};
    app->scene().SetSceneList(GameSceneList(options));
    app->scene().LoadSceneNow(1);
  }
  return app;
}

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
