#include "scene/BackdropHolder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

void BackdropHolder::LateUpdate() {
  engine::Object* eye = object().parent();
  engine::Camera* camera = eye ? eye->GetComponent<engine::Camera>() : nullptr;
  if (!camera || camera->zoom <= 0) return;
  const Backdrop* shown = nullptr;
  for (const Backdrop& backdrop : backdrops)
    if (backdrop.picture && backdrop.picture->object().activeInHierarchy()) shown = &backdrop;
  if (!shown || !shown->picture->sprite) return;
  const engine::Vec2 art = shown->picture->sprite->worldSize();
  const float eyeScale = eye->transform().lossyScale().y;
  if (art.x <= 0 || art.y <= 0 || eyeScale == 0) return;
  camera->backgroundColor = shown->sky;

  const float viewWidth = 2 * camera->visibleHalfWidth(), halfHeight = camera->visibleHalfHeight();
  const float designHeight = 2 * halfHeight / camera->zoom;
  // The design's view height, the zoom of the framing and of a punch left out: a zoom shows
  // more or less of the world around the picture, which keeps its size in it.
  const float worldScale = std::max(viewWidth / art.x, designHeight / art.y);
  const float height = art.y * worldScale;
  const float eyeY = eye->transform().position().y;
  const float bottom = std::max(groundY, std::min(eyeY + halfHeight - height, eyeY - halfHeight));
  const engine::Vec3 scale{worldScale / std::fabs(eyeScale), worldScale / std::fabs(eyeScale), 1};
  const engine::Vec3 place{0, (bottom + height / 2 - eyeY) / eyeScale, transform().localPosition().z};
  // Only real changes touch the transform, which others watch for moves.
  if (!(scale == transform().localScale())) transform().SetLocalScale(scale);
  if (!(place == transform().localPosition())) transform().SetLocalPosition(place);
}
