/*
 * Builds a box as a four-corner polygon in the body's frame.
 */
#include "platform/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

namespace engine {

void BoxCollider2D::CreateFixtures(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) {
  // Half extents: a size of 2 by 1 gives corners at ±1 and ±0.5 around the offset.
  const Vec2 h = size * 0.5f;
  const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  b2Vec2 points[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = frame.ToBody(corners[i]);
    points[i] = {p.x, p.y};
  }
  b2PolygonShape shape;
  shape.Set(points, 4);
  def.shape = &shape;
  body.CreateFixture(&def);
}

}  // namespace engine
