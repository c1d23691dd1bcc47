#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

struct GameSceneOptions {
  std::string dataDirectory;  // content/data
  bool keysDrive = false;     // the development desktop: A and L kick
  // Told of every decided rally of the fighter field; without one, each is printed.
  std::function<void(bool leftFell, double seconds)> onRallyDecided;
};

// The scene list: scene 0 hands over to scene 1 at once; scene 1 is the game. Scene 1 holds the
// long-lived services, created in order and started by Init, and, until the screens exist,
// the fighter field. Broken content throws (catalogs, sound tables, tuning).
std::vector<engine::SceneBuilder> GameSceneList(const GameSceneOptions& options);
