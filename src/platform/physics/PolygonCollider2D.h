#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

// A convex polygon of 3 to 8 points in the object's frame (Box2D's limit).
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

 protected:
  void CreateFixtures(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) override;
};

}  // namespace engine
