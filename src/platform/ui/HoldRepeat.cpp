#include "platform/ui/HoldRepeat.h"

#include <algorithm>

namespace engine::ui {

std::optional<MoveDirection> HoldRepeat::Update(std::optional<MoveDirection> held, float seconds) {
  if (held != held_) {
    held_ = held;
    heldFor_ = 0;
    nextRepeat_ = delay_;
    return std::nullopt;
  }
  if (!held) return std::nullopt;
  heldFor_ += seconds;
  if (heldFor_ < nextRepeat_) return std::nullopt;
  // One repeat a frame at most: a long frame must not fire a burst of moves.
  nextRepeat_ = std::max(nextRepeat_ + interval_, heldFor_);
  return held;
}

}  // namespace engine::ui
