#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

// Keeps the demo's arena in view on any window shape, standing on the screen's bottom edge.
// The main camera on its object shows at least halfWidth world units either side of the
// middle and halfHeight above and below it; a tall window shows more sky, not more ground.
// The backdrop (centred on the middle, one screen of the design in size) is widened to the
// view from the bottom edge up; above it the camera's clear colour goes on as sky.
class DemoCamera : public engine::Component {
 public:
  float halfWidth = 1;
  float halfHeight = 1;
  engine::Handle<engine::SpriteRenderer> backdrop;

  // Before anything reads the camera this frame.
  int updateOrder() const override { return -10; }

 protected:
  void LateUpdate() override;
};
