#pragma once
#include <string>

#include "platform/core/Math.h"

namespace engine {

class Object;

// What a component learns when one of its object's colliders starts touching another.
// Delivered after the physics step, never from inside the physics engine's callback.
struct Collision2D {
  Object* other = nullptr;  // the object carrying the other collider
  std::string otherTag;     // its tag, copied so it stays readable if the other is destroyed meanwhile
  Vec2 point;               // a world contact point
  float impactSpeed = 0;    // how fast the two met, along the contact's normal (world units a second)
};

}  // namespace engine
