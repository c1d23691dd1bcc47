#pragma once

namespace engine {
class Scene;
}

// The engine's show-case until the game screens exist: an arena with falling bodies, a motor
// hinge, a few widgets and a click sound.
void BuildDemoScene(engine::Scene& scene);
