#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Object;
}

// Keeps its object upright at a fixed offset above a target (the marker over a fighter's head),
// after the frame's physics and updates.
class FollowAbove : public engine::Component {
 public:
  engine::Handle<engine::Object> target;
  engine::Vec2 offset;

 protected:
  void LateUpdate() override;
  void Start() override { LateUpdate(); }
};
