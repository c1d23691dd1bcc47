#include "GameLauncher.h"

#include <cstdio>
#include <exception>
#include <iostream>

#include "ContentPaths.h"
#include "Simulate.h"
#include "StartReport.h"
#include "platform/app/Application.h"
#include "platform/app/MachineFolders.h"
#include "platform/app/PlayerActions.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Scene.h"
#include "builders/AppTexts.h"
#include "builders/DemoScene.h"
#include "builders/GameScene.h"

namespace {

// How long a headless run with nothing else to do plays: ten seconds at the fixed frame time.
constexpr int kHeadlessFrames = 600;

// A script ends the run when it is done; the final screenshot shows where it ended. A failed
// one has been reported by the renderer.
int RunScript(engine::Application& app, const CommandLine& commandLine) {
  const int result = engine::RunScriptFile(app, commandLine.script);
  const std::string& shot = commandLine.app.finalScreenshot;
  if (!shot.empty() && !engine::PlayerActions(app).Screenshot(shot) && result == 0) return 1;
  return result;
}

int Play(const CommandLine& commandLine) {
  const std::unique_ptr<engine::Application> app = BootGame(commandLine);
  if (app->noDisplay()) std::puts("kickpals: no display, running headless");
  if (!commandLine.script.empty()) return RunScript(*app, commandLine);
  const bool game = !commandLine.engineDemo;
  if (game && start_report::Wanted() && !start_report::RunUntilInteractive(*app)) return 0;
  // Headless with nothing else asked for: a few seconds of the game, then a word on what ran.
  if (app->headless() && commandLine.app.maxFrames < 0) {
    while (app->framesRun() < kHeadlessFrames && app->RunFrame()) {
    }
    std::printf("kickpals: ran %d frames headless; --script FILE walks the game, --screenshot PATH shows it\n",
                static_cast<int>(app->framesRun()));
    return 0;
  }
  return app->Run();
}

}  // namespace

std::unique_ptr<engine::Application> BootGame(const CommandLine& commandLine, const std::filesystem::path& catalogs) {
  const ContentFolders content = LocateContent(commandLine.contentDirectory);
  engine::AppSettings settings = commandLine.app;
  ApplyContentPaths(content, settings);
  if (settings.configDirectory.empty()) settings.configDirectory = engine::UserConfigFolder("kickpals");
  AppTexts::Load(content.data() / "app.json").ApplyTo(settings);
  auto app = std::make_unique<engine::Application>(settings);
  start_report::Mark("engine ready");
  if (commandLine.engineDemo) {
    app->scene().SetSceneList({BuildDemoScene});
    app->scene().LoadSceneNow(0);
  } else {
    const GameSceneOptions options{(catalogs.empty() ? content.data() : catalogs).string()};
    app->scene().SetSceneList(GameSceneList(options));
    app->scene().LoadSceneNow(1);
  }
  start_report::Mark("game loaded");
  return app;
}

int RunGame(const CommandLine& commandLine) {
  try {
    if (commandLine.simulateRallies > 0) {
      const ContentFolders content = LocateContent(commandLine.contentDirectory);
      SimulationRequest request{commandLine.simulateRallies, commandLine.app.seed.value_or(1), content.data().string(),
                                commandLine.simulateMode};
      return RunSimulation(request, std::cout);
    }
    return Play(commandLine);
  } catch (const std::exception& e) {
    // Missing or broken content (a catalog, a sound table, tuning): the message names the
    // folder, or the file and the rule.
    std::fprintf(stderr, "kickpals: %s\n", e.what());
    return 1;
  }
}
