#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/anim/PropertyTrack.h"
#include "platform/core/Component.h"

namespace engine::ui {

struct TweenOptions {
  // Interface moves run on real time by default, so they go on while the game is frozen.
  bool unscaledTime = true;
  // Once, when the tween reaches its end; not when it is stopped, replaced or destroyed.
  std::function<void()> onComplete;
};

// Plays the one-off tweens of its object; Tween adds it on demand.
//
// A component on the tweened object rather than a scene system: it is destroyed with its
// object, so no tween can outlive what it moves, and like every widget behaviour it rests
// while the object is hidden and resumes when it is shown.
class TweenRunner : public Component {
 public:
  // Plays the tracks, keyed from 0 (start) to 1 (end), on this object (their paths are not
  // used) over `seconds` and applies their start at once; 0 seconds (or NaN) jumps to the end.
  // Running tweens that animate any of the same properties are dropped without completing.
  // The tween first advances in the next frame. Returns its id.
  int Start(std::vector<anim::PropertyTrack> tracks, float seconds, TweenOptions options);
  // Leaves the tweened properties where they are; unknown or finished ids are ignored.
  void Stop(int id);
  bool running(int id) const;

 protected:
  // Advances every tween, applies it and completes those at their end.
  void Update() override;

 private:
  struct Playing {
    int id = 0;
    std::vector<anim::PropertyTrack> tracks;
    float seconds = 0;
    float elapsed = 0;
    int64_t startFrame = 0;
    TweenOptions options;
  };
  void Apply(const Playing& tween) const;

  std::vector<Playing> tweens_;
  int nextId_ = 1;
};

}  // namespace engine::ui
