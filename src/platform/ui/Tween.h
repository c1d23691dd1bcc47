#pragma once
#include "platform/anim/Ease.h"
#include "platform/core/Math.h"
#include "platform/ui/TweenHandle.h"
#include "platform/ui/TweenRunner.h"

namespace engine {
class Object;
}

namespace engine::ui {

// One-line tweens for one-off interface moves. Each starts at once (its first value is applied
// before the call returns), replaces a running tween of the same property on the object (a
// colour tween and a fade share the alpha) and runs on the object's TweenRunner, added on
// first use. Scales replace the local scale; positions are local (the anchored position under
// a canvas); alpha and colour go to every image and text of the object.
class Tween {
 public:
  static TweenHandle Scale(Object& object, float from, float to, float seconds, anim::Ease ease = anim::Ease::OutCubic,
                           TweenOptions options = {});
  static TweenHandle Scale(Object& object, Vec2 from, Vec2 to, float seconds, anim::Ease ease = anim::Ease::OutCubic,
                           TweenOptions options = {});
  // From where the object is now.
  static TweenHandle MoveTo(Object& object, Vec2 localPosition, float seconds, anim::Ease ease = anim::Ease::OutCubic,
                            TweenOptions options = {});
  static TweenHandle Fade(Object& object, float alphaFrom, float alphaTo, float seconds,
                          anim::Ease ease = anim::Ease::OutCubic, TweenOptions options = {});
  static TweenHandle Color(Object& object, engine::Color from, engine::Color to, float seconds,
                           anim::Ease ease = anim::Ease::OutCubic, TweenOptions options = {});

 private:
  static TweenHandle Start(Object& object, std::vector<anim::PropertyTrack> tracks, float seconds,
                           TweenOptions options);
};

}  // namespace engine::ui
