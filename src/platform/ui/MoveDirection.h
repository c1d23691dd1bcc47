#pragma once
#include <cmath>
#include <optional>

#include "platform/core/Math.h"

namespace engine::ui {

// Which way a navigation press (arrow key, d-pad, stick) points on screen.
enum class MoveDirection { Left, Right, Up, Down };

// A unit step in output pixels (y down).
inline Vec2 ScreenStep(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left: return {-1, 0};
    case MoveDirection::Right: return {1, 0};
    case MoveDirection::Up: return {0, -1};
    case MoveDirection::Down: return {0, 1};
  }
  return {};
}

// The way a stick (x right, y down, each -1 to 1) points along its longer axis; nothing while
// it stays within the dead zone.
inline std::optional<MoveDirection> StickDirection(Vec2 stick, float deadZone) {
  if (stick.Length() <= deadZone) return std::nullopt;
  if (std::fabs(stick.x) >= std::fabs(stick.y)) return stick.x < 0 ? MoveDirection::Left : MoveDirection::Right;
  return stick.y < 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace engine::ui
