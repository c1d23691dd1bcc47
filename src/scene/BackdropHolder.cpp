#include "scene/BackdropHolder.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "scene/MultiScreen.h"

void BackdropHolder::LateUpdate() {
  engine::Object* eye = object().parent();
  const engine::Camera* camera = eye ? eye->GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  const float eyeY = eye->transform().position().y;
  const float eyeScale = eye->transform().lossyScale().y;
  if (eyeScale == 0) return;
  const float height = MultiScreen::kDesignVisibleHeight * transform().lossyScale().y;
  const float viewTop = eyeY + camera->visibleHalfHeight();
  const float bottom = std::max(groundY, viewTop - height);
  const engine::Vec3 wanted{0, (bottom + height / 2 - eyeY) / eyeScale, transform().localPosition().z};
  // Only real changes touch the transform, which others watch for moves.
  if (!(wanted == transform().localPosition())) transform().SetLocalPosition(wanted);
}
