#pragma once
#include "platform/core/Component.h"

namespace engine {

// Scales its object so that the sprite of the SpriteRenderer on it covers all the main camera
// shows, keeping the sprite's aspect: the larger of the width and height ratios wins and the
// rest of the art runs off the screen's edges. It scales about the sprite's pivot and leaves the
// position alone: keep the object where the camera looks. Recomputed from the camera's
// visible size each frame, so a resized window or a new orthographic size or zoom is followed
// before the frame is drawn.
class BackgroundScaler : public Component {
 protected:
  // After the frame's moves, so the camera is as it will be drawn.
  void LateUpdate() override;
};

}  // namespace engine
