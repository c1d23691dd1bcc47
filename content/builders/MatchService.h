#pragma once
#include <string>

namespace engine {
class Scene;
}
class GameController;

// The match controller object of the game scene and the world it plays in: the main camera
// with its follow controller, every variant of every arena and each arena's one-for-all layout
// (four bouts behind dividers, on its first variant's floor), all built once and inactive until
// a match shows them, their floors carrying Ground; one backdrop per arena under the camera's
// "Backdrops", and the fighter pair template. Reads fighters.json and arenas.json from `contentDataDirectory`; broken content
// throws. The scene's Init runs the controller's OnStart in the services' fixed order.
GameController& CreateMatchService(engine::Scene& scene, const std::string& contentDataDirectory);
