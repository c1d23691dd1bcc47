#include "GameLauncher.h"

#include <cstdio>

#include "ContentPaths.h"
#include "platform/app/Application.h"
#include "platform/app/PlayerActions.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Scene.h"
#include "scene/DemoScene.h"

namespace {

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

}  // namespace

int RunGame(const CommandLine& commandLine) {
  engine::AppSettings settings = commandLine.app;
  ApplyContentPaths(settings);
  engine::Application app(settings);
  if (app.headless()) std::puts("kickpals: no display, running headless");

  app.scene().SetSceneList({BuildDemoScene});
  app.scene().LoadSceneNow(0);
  if (!commandLine.script.empty()) return RunScript(app, commandLine);
  return app.Run();
}
