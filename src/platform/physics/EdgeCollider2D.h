#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

// An open chain of segments through at least two points in the object's frame: floors, walls.
// It has no area, so it adds no mass.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

 protected:
  void CreateFixtures(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) override;
};

}  // namespace engine
