#pragma once
#include <array>
#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

// Which collision layers touch which: bit b of masks[a] says layer a meets layer b.
// Kept symmetric by SetCollides; every layer meets every other by default.
struct LayerMatrix {
  static constexpr int kLayers = 32;
  std::array<uint32_t, kLayers> masks;

  LayerMatrix() { masks.fill(0xffffffffu); }
  void SetCollides(int a, int b, bool collide);
  bool Collides(int a, int b) const { return (masks[a] >> b) & 1u; }
};

struct PhysicsSettings {
  Vec2 gravity{0, -9.81f};
  double fixedStep = 1.0 / 60;
  // Steps beyond this in one frame are dropped, so a long frame cannot snowball.
  int maxStepsPerFrame = 5;
  int velocityIterations = 8;
  int positionIterations = 3;
  LayerMatrix layers;

  static PhysicsSettings Default() { return {}; }
};

}  // namespace engine
