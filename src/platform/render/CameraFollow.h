#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

struct CameraFollowSettings {
  float smoothTime = 0.15f;          // seconds for the camera to close about 63% of the gap
  float offsetRecoveryTime = 0.35f;  // same, for outside moves (shake) fading back to zero
};

// Moves its object (the camera) in LateUpdate toward the influence-weighted average of its live
// targets; targets whose object is gone are dropped. Runs on real time: it keeps working while
// the game is frozen.
//
// Shake on top: anything else that moves the camera object (the game's shake moves it by small
// random steps) is noticed as the difference from where the follow last put it. Those moves add
// up into an outside offset that is written on top of the followed position and fades back to
// zero over offsetRecoveryTime, so every step of a shake shows and the camera settles afterwards.
// The camera's z is never touched.
class CameraFollow : public Component {
 public:
  explicit CameraFollow(CameraFollowSettings settings = {}) : settings_(settings) {}

  CameraFollowSettings& settings() { return settings_; }

  void ClearTargets() { targets_.clear(); }
  // Influences weigh the target per axis; over transitionTime seconds its weight grows from 0.
  void AddTarget(Handle<Object> target, float horizontalInfluence = 1, float verticalInfluence = 1,
                 float transitionTime = 0, Vec2 offset = {});
  int targetCount() const { return static_cast<int>(targets_.size()); }

  // Where the camera is heading: the weighted average of the targets, or the last set position
  // while there are none.
  Vec2 targetPosition() const { return targetPosition_; }
  // Centres on a point at once: the goal, the followed position and the outside offset.
  void SetTargetPosition(Vec2 position);
  // The followed position, without the outside offset.
  Vec2 followedPosition() const { return followed_; }
  Vec2 outsideOffset() const { return outsideOffset_; }

 protected:
  // Takes the camera's position as it stands once the scene set-up has placed it.
  void Start() override;
  void LateUpdate() override;

 private:
  struct Target {
    Handle<Object> object;
    float horizontal, vertical, transitionTime;
    Vec2 offset;
    double addedAt;  // real time
  };
  void RefreshTargetPosition(double now);

  CameraFollowSettings settings_;
  std::vector<Target> targets_;
  Vec2 targetPosition_;
  Vec2 followed_;
  Vec2 outsideOffset_;
  Vec2 lastWritten_;
};

}  // namespace engine
