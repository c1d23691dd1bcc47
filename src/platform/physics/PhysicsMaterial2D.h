#pragma once

namespace engine {

// Surface of a collider. Bounciness is the restitution: 0 stops dead, 1 bounces back fully.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
};

}  // namespace engine
