/*
 * Builds the screens and links them to the match controller and to the component that fits them to
 * the display. The steps depend on each other: the classes are registered, the file is built, and
 * the root's UI and canvas are checked before anything is given a reference to them.
 */
#include "builders/ScreenService.h"

#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenLibrary.h"
#include "scene/MultiScreen.h"
#include "builders/ScreenClasses.h"
#include "ui/menus/UI.h"
#include "ui/modes/OneForAllMatchScreens.h"
#include "ui/modes/OnlineMatchScreens.h"
#include "ui/modes/RumbleMatchScreens.h"
#include "ui/modes/TwoPlayerMatchScreens.h"

namespace {
constexpr const char* kRootFile = "ui.json";
}

UI& CreateScreens(engine::Scene& scene, GameController& match) {
  auto& library = scene.RequireService<engine::ui::ScreenLibrary>();
  RegisterScreenClasses(library);
  engine::Object& root = library.Build(kRootFile);
  UI* ui = root.GetComponent<UI>();
  auto* canvas = root.GetComponent<engine::ui::Canvas>();
  if (!ui || !canvas) throw engine::ContentError(kRootFile, root.name(), "the root must carry the UI component and a canvas");
  // The controller owns these four objects, but the UI they are made on belongs to the built root.
  match.screens.twoPlayer = std::make_unique<TwoPlayerMatchScreens>(*ui);
  match.screens.oneForAll = std::make_unique<OneForAllMatchScreens>(*ui);
  match.screens.online = std::make_unique<OnlineMatchScreens>(*ui);
  match.screens.rumble = std::make_unique<RumbleMatchScreens>(*ui);

  engine::Scene::BuildScope scope(scene);
  auto& fitting = scene.CreateObject("MultiScreen").AddComponent<MultiScreen>();
  fitting.scaler = canvas;
  // Taken from the canvas, so the design size isn't repeated here.
  fitting.screenSize = canvas->settings().designSize;
  fitting.UICamera = &root;
  return *ui;
}
