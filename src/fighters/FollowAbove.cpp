/*
 * Copies the target's x and y plus the offset each frame, keeping its own depth.
 */
#include "fighters/FollowAbove.h"

#include "platform/core/Object.h"

using namespace engine;

void FollowAbove::LateUpdate() {
  if (!target) return;
  const Vec3 p = target->transform().position();
  transform().SetPosition({p.x + offset.x, p.y + offset.y, transform().position().z});
  transform().SetRotation(0);
}
