#pragma once
#include <functional>
#include <string>

namespace engine {
class Scene;
}

struct SandboxOptions {
  std::string dataDirectory;  // content/data
  // On the development desktop the A and L keys kick; otherwise the computer drives both.
  bool keysDrive = false;
  // Told of every decided rally: which side fell first and after how many seconds of game time.
  // Without one, the sandbox prints a line on stdout.
  std::function<void(bool leftFell, double seconds)> onRallyDecided;
};

// A try-out field for the fighters until the game screens exist: an arena with one pair and a
// camera. Keys: M next map, V next variant, C next characters, R a fresh pair. A decided rally
// shows the burst on the fallen head and puts up a fresh pair a moment later.
// Needs a PhysicsWorld and a Random in the scene; broken content throws engine::ContentError.
void BuildFighterSandbox(engine::Scene& scene, const SandboxOptions& options);
