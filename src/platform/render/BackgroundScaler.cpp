#include "platform/render/BackgroundScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void BackgroundScaler::LateUpdate() {
  const SpriteRenderer* drawn = object().GetComponent<SpriteRenderer>();
  const Camera* camera = Camera::MainOf(scene());
  if (!drawn || !drawn->sprite || !camera) return;
  const Vec2 art = drawn->sprite->worldSize();
  if (art.x <= 0 || art.y <= 0) return;
  const float cover = std::max(2 * camera->visibleHalfWidth() / art.x, 2 * camera->visibleHalfHeight() / art.y);
  // The parents' scale counts too (a background kept under the camera object zooms with it).
  Transform& t = transform();
  const Vec3 parentScale = object().parent() ? object().parent()->transform().lossyScale() : Vec3{1, 1, 1};
  if (parentScale.x == 0 || parentScale.y == 0) return;
  const Vec3 old = t.localScale();
  const Vec3 wanted{std::copysign(cover / std::fabs(parentScale.x), old.x),
                    std::copysign(cover / std::fabs(parentScale.y), old.y), old.z};
  // Only real changes touch the transform, which others watch for moves.
  if (wanted != old) t.SetLocalScale(wanted);
}

}  // namespace engine
