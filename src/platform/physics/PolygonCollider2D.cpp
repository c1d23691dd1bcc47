/*
 * Maps the collider's points through the given frame and adds them to the body as one convex Box2D
 * fixture.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include <cassert>

namespace engine {

void PolygonCollider2D::CreateFixtures(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) {
  assert(points.size() >= 3 && points.size() <= b2_maxPolygonVertices && "a polygon collider has 3 to 8 points");
  b2Vec2 mapped[b2_maxPolygonVertices];
  const int n = static_cast<int>(points.size());
  for (int i = 0; i < n; ++i) {
    const Vec2 p = frame.ToBody(points[i]);
    mapped[i] = {p.x, p.y};
  }
  b2PolygonShape shape;
  shape.Set(mapped, n);
  // The shape can live on the stack because CreateFixture clones it.
  def.shape = &shape;
  body.CreateFixture(&def);
}

}  // namespace engine
