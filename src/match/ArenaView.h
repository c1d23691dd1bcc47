#pragma once
#include "platform/core/Component.h"
#include "platform/render/CameraFollow.h"

// On every arena's root, set by the arena builder: what a match camera that follows a pair
// keeps in view of this arena, whatever the screen's shape (GameController::Follow).
class ArenaView : public engine::Component {
 public:
  engine::CameraFrame frame;
};
