/*
 * Moves the camera object after its targets and lays outside moves on top. Each LateUpdate first
 * takes in whatever moved the object since the last write, then refreshes the goal, eases the
 * followed position toward it, fades the outside offset, sets the zoom, applies the frame and
 * writes the sum. lastWritten_ links one frame to the next: a position change that doesn't update
 * it counts as an outside move.
 */
#include "platform/render/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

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
    // The ramp shows only against other targets, since a lone target's weight cancels out. With
    // one at x 0 in full and a new one at x 10 halfway through its ramp, both of influence 1, the
    // goal is 5 / 1.5, about 3.3.
    const float ramp =
        t.transitionTime > 0 ? std::clamp(float(now - t.addedAt) / t.transitionTime, 0.0f, 1.0f) : 1.0f;
    const Vec2 p = t.object->transform().position().xy() + t.offset;
    weightX += t.horizontal * ramp;
    weightY += t.vertical * ramp;
    sum.x += p.x * t.horizontal * ramp;
    sum.y += p.y * t.vertical * ramp;
  }
  // With no weight on an axis the goal there stays as it was, which also avoids dividing by zero.
  if (weightX > 0) targetPosition_.x = sum.x / weightX;
  if (weightY > 0) targetPosition_.y = sum.y / weightY;
}

void CameraFollow::Punch(Vec2 point, float reach, float zoomIn, float seconds) {
  const Vec2 centre = transform().position().xy();
  const Vec2 lunge = (point - centre) * std::clamp(reach, 0.0f, 1.0f);
  // lastWritten_ is left alone on purpose, so the next LateUpdate finds the lunge as an outside
  // move and fades it.
  transform().SetPosition({centre + lunge, transform().position().z});
  punch_ = {std::clamp(zoomIn, 0.0f, 0.9f), std::max(seconds, 0.0f), scene().clock().realtime()};
}

float CameraFollow::WantedZoom(const Camera& camera, double now) const {
  float zoom = 1;
  // Dividing out the zoom set last frame keeps it from compounding. An unzoomed width of 16 with
  // showWidth 20 gives 1.25 every frame.
  const float unzoomedWidth = camera.zoom > 0 ? 2 * camera.visibleHalfWidth() / camera.zoom : 0;
  if (frame_ && unzoomedWidth > 0) zoom = std::max(1.0f, frame_->showWidth / unzoomedWidth);
  if (punch_.seconds > 0) {
    // Halfway through, left is 0.5, so a zoomIn of 0.2 has shrunk to 0.05 and the factor is 0.95.
    const float left = 1 - std::clamp(float(now - punch_.startedAt) / punch_.seconds, 0.0f, 1.0f);
    zoom *= 1 - punch_.zoomIn * left * left;  // eases out: quick back at first, gently at the end
  }
  return zoom;
}

Vec2 CameraFollow::Framed(Vec2 position, const Camera& camera) const {
  if (!frame_) return position;
  const float halfWidth = camera.visibleHalfWidth(), halfHeight = camera.visibleHalfHeight();
  Vec2 framed = position;
  // An area narrower than the view would hand std::clamp a lower bound above its upper one, so it
  // is centred instead.
  if (frame_->right - frame_->left <= 2 * halfWidth)
    framed.x = (frame_->left + frame_->right) / 2;
  else
    framed.x = std::clamp(position.x, frame_->left + halfWidth, frame_->right - halfWidth);
  framed.y = std::max(position.y, frame_->bottom + halfHeight);
  return framed;
}

void CameraFollow::LateUpdate() {
  const Clock& clock = scene().clock();
  const float dt = float(clock.unscaledDeltaTime());
  const Vec3 current = transform().position();
  outsideOffset_ += current.xy() - lastWritten_;
  RefreshTargetPosition(clock.realtime());
  // The exponential share makes the easing independent of frame rate: two short frames close as
  // much of a fixed gap as one long one.
  followed_ += (targetPosition_ - followed_) * Approach(dt, settings_.smoothTime);
  outsideOffset_ = outsideOffset_ * (1 - Approach(dt, settings_.offsetRecoveryTime));
  Vec2 framed = followed_;
  if (Camera* camera = object().GetComponent<Camera>()) {
    // The zoom goes in before Framed, which reads the camera's visible size.
    camera->zoom = WantedZoom(*camera, clock.realtime());
    framed = Framed(followed_, *camera);
  }
  lastWritten_ = framed + outsideOffset_;
  transform().SetPosition({lastWritten_, current.z});
}

}  // namespace engine
