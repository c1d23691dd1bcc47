#include "platform/render/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {
// The share of a gap closed in dt with a time constant tau (0: all of it).
float Approach(float dt, float tau) { return tau > 0 ? 1 - std::exp(-dt / tau) : 1; }
}  // namespace

void CameraFollow::Start() {
  const Vec2 here = transform().position().xy();
  targetPosition_ = followed_ = lastWritten_ = here;
}

void CameraFollow::AddTarget(Handle<Object> target, float horizontalInfluence, float verticalInfluence,
                             float transitionTime, Vec2 offset) {
  if (!target) return;
  targets_.push_back({target, horizontalInfluence, verticalInfluence, transitionTime, offset,
                      scene().clock().realtime()});
}

void CameraFollow::SetTargetPosition(Vec2 position) {
  targetPosition_ = followed_ = lastWritten_ = position;
  outsideOffset_ = {};
  transform().SetPosition({position, transform().position().z});
}

void CameraFollow::RefreshTargetPosition(double now) {
  std::erase_if(targets_, [](const Target& t) { return !t.object; });
  float weightX = 0, weightY = 0;
  Vec2 sum;
  for (const Target& t : targets_) {
    const float ramp =
        t.transitionTime > 0 ? std::clamp(float(now - t.addedAt) / t.transitionTime, 0.0f, 1.0f) : 1.0f;
    const Vec2 p = t.object->transform().position().xy() + t.offset;
    weightX += t.horizontal * ramp;
    weightY += t.vertical * ramp;
    sum.x += p.x * t.horizontal * ramp;
    sum.y += p.y * t.vertical * ramp;
  }
  if (weightX > 0) targetPosition_.x = sum.x / weightX;
  if (weightY > 0) targetPosition_.y = sum.y / weightY;
}

void CameraFollow::LateUpdate() {
  const Clock& clock = scene().clock();
  const float dt = float(clock.unscaledDeltaTime());
  const Vec3 current = transform().position();
  outsideOffset_ += current.xy() - lastWritten_;
  RefreshTargetPosition(clock.realtime());
  followed_ += (targetPosition_ - followed_) * Approach(dt, settings_.smoothTime);
  outsideOffset_ = outsideOffset_ * (1 - Approach(dt, settings_.offsetRecoveryTime));
  lastWritten_ = followed_ + outsideOffset_;
  transform().SetPosition({lastWritten_, current.z});
}

}  // namespace engine
