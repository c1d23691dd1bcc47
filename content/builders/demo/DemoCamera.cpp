/*
 * Fits the orthographic camera and its backdrop to the window again in every LateUpdate, so a
 * resize needs no event.
 */
#include "builders/demo/DemoCamera.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

void DemoCamera::LateUpdate() {
  auto* camera = object().GetComponent<engine::Camera>();
  if (!camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) return;
  const float aspect = static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight());
  // With halfWidth 4, halfHeight 5 and aspect 0.5, half is max(5, 8) = 8; the camera then rises by
  // 3, and its bottom edge stays at 3 - 8 = -5.
  const float half = std::max(halfHeight, halfWidth / aspect);
  camera->orthographicSize = half;
  engine::Vec3 at = transform().localPosition();
  at.y = half - halfHeight;  // the bottom edge stays where the design has it
  transform().SetLocalPosition(at);

  engine::SpriteRenderer* picture = backdrop.get();
  if (!picture || !picture->sprite) return;
  const engine::Vec2 size = picture->sprite->worldSize();
  if (size.x <= 0 || size.y <= 0) return;
  const float scale = std::max(1.0f, 2 * half * aspect / size.x);
  picture->transform().SetLocalScale({scale, scale, 1});
  // Raised by half its scaled height, the picture grows upwards from the bottom edge.
  picture->transform().SetLocalPosition({0, -halfHeight + scale * size.y / 2, 0});
}
