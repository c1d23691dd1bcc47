/*
 * Builds a circle fixture in the body's frame.
 */
#include "platform/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

namespace engine {

void CircleCollider2D::CreateFixtures(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) {
  b2CircleShape shape;
  // The local origin maps to the collider's offset, because ToBody adds it.
  const Vec2 c = frame.ToBody({0, 0});
  shape.m_p = {c.x, c.y};
  shape.m_radius = frame.Scale(radius);
  def.shape = &shape;
  body.CreateFixture(&def);
}

}  // namespace engine
