#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

class Camera;

struct CameraFollowSettings {
  float smoothTime = 0.15f;          // seconds for the camera to close about 63% of the gap
  float offsetRecoveryTime = 0.35f;  // same, for outside moves (shake) fading back to zero
};

// Where a followed view may go: the area it frames, in world units.
struct CameraFrame {
  float left = 0, right = 0;  // the area's sides: a narrower view stays between them, a wider one is centred
  float bottom = 0;           // the view's lower edge never goes below it
  float showWidth = 0;        // a narrower view zooms out (Camera::zoom) until it is this wide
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
//
// A frame (SetFrame) keeps the followed view on an area, whatever the screen's shape: a view
// too narrow for showWidth zooms out (the Camera's zoom, keeping its aspect), the followed
// position is kept so the view stays inside the sides and above the bottom, and the outside
// offset goes on top, so a shake shows in full at the frame's edge too.
//
// A punch (Punch) lunges the view toward a point and zooms it in for a moment: the lunge is an
// outside move like a shake's steps and fades back the same way; the zoom eases back to none.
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

  void SetFrame(CameraFrame frame) { frame_ = frame; }
  void ClearFrame() { frame_.reset(); }
  const std::optional<CameraFrame>& frame() const { return frame_; }

  // Lunges `reach` (a share, 0 to 1) of the way from the view's centre toward `point` and
  // zooms in by `zoomIn` (a share of the view), easing the zoom back over `seconds` of real time.
  void Punch(Vec2 point, float reach, float zoomIn, float seconds);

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
  // The zoom the frame and the punch ask of the camera now.
  float WantedZoom(const Camera& camera, double now) const;
  // Where the frame lets the view centre go, for a view of the camera's size.
  Vec2 Framed(Vec2 position, const Camera& camera) const;

  CameraFollowSettings settings_;
  std::vector<Target> targets_;
  Vec2 targetPosition_;
  Vec2 followed_;
  Vec2 outsideOffset_;
  Vec2 lastWritten_;
  std::optional<CameraFrame> frame_;
  struct Punching {
    float zoomIn = 0;
    float seconds = 0;
    double startedAt = 0;  // real time
  } punch_;
};

}  // namespace engine
