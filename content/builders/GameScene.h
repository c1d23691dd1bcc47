#pragma once
#include <string>
#include <vector>

#include "platform/core/Scene.h"

struct GameSceneOptions {
  std::string dataDirectory;  // content/data
};

// The scene list: scene 0 hands over to scene 1 at once; scene 1 is the game: the object
// pool, the four long-lived services (profile, match controller, sound, screens) created in
// order and started by Init, and the world they play in. Broken content throws.
std::vector<engine::SceneBuilder> GameSceneList(const GameSceneOptions& options);
