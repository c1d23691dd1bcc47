/*
 * Declares a collider made of one circle centred on its offset.
 */
#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  // Before scaling by the object's world scale.
  float radius = 0.5f;

 protected:
  void CreateFixtures(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) override;
};

}  // namespace engine
