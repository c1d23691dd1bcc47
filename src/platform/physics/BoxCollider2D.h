#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the offset, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

 protected:
  void CreateFixtures(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) override;
};

}  // namespace engine
