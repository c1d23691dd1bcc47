#pragma once

namespace engine {
class Scene;
}
class GameController;
class UI;

// The screens of the game scene, from the screen files (content/screens/ui.json and the files
// it includes) through the scene's ScreenLibrary, and the screen fitting over them and the
// match controller's backdrops. Registers the screens of each mode's match with the controller
// (GameController::screens). A broken screen file throws engine::ContentError. The scene's
// Init runs the root's OnStart in the services' fixed order.
UI& CreateScreens(engine::Scene& scene, GameController& match);
