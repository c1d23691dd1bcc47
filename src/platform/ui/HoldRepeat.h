#pragma once
#include <optional>

#include "platform/ui/MoveDirection.h"

namespace engine::ui {

// Turns a held direction into repeated moves, the way a keyboard repeats a held key: the
// first repeat after `delay` seconds, then one every `interval` seconds. The press itself is
// not a repeat; the caller moves for it.
class HoldRepeat {
 public:
  HoldRepeat(float delay, float interval) : delay_(delay), interval_(interval) {}

  // The direction held this frame (none when nothing is held) and the seconds since the last
  // frame. Returns the direction when it repeats in this frame; a change of direction starts over.
  std::optional<MoveDirection> Update(std::optional<MoveDirection> held, float seconds);
  void Reset() { held_.reset(); }

 private:
  float delay_, interval_;
  std::optional<MoveDirection> held_;
  float heldFor_ = 0;
  float nextRepeat_ = 0;
};

}  // namespace engine::ui
