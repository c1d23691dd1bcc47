#include "platform/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

#include <cassert>

namespace engine {

// One two-sided segment per pair of points: a floor stops bodies from either side,
// which Box2D's one-sided chains would not.
void EdgeCollider2D::CreateFixtures(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) {
  assert(points.size() >= 2 && "an edge collider needs two points");
  b2EdgeShape shape;
  def.shape = &shape;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 a = frame.ToBody(points[i]);
    const Vec2 b = frame.ToBody(points[i + 1]);
    shape.SetTwoSided({a.x, a.y}, {b.x, b.y});
    body.CreateFixture(&def);
  }
}

}  // namespace engine
