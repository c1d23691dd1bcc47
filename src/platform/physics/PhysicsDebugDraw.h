#pragma once
#include <functional>
#include <span>

#include "platform/core/Math.h"

namespace engine {

// One shape of the physics world as the debug view sees it, in world units.
struct DebugShape {
  enum class Kind { Polygon, SolidPolygon, Circle, SolidCircle, Segment, Point };
  Kind kind = Kind::Polygon;
  std::span<const Vec2> vertices;  // polygon corners, or a segment's two ends; valid during the call only
  Vec2 center;
  float radius = 0;  // circles; the size of a point
  Color color;
};

// Supplied by the game; the engine draws nothing itself.
using PhysicsDebugDraw = std::function<void(const DebugShape&)>;

}  // namespace engine
