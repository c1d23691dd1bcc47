#pragma once
#include <cstdint>

namespace engine {

// One start of a clip on a backend channel (or on the music stream). It reads as ended once
// the channel has moved on to another clip, so a stale voice never stops someone else's sound.
struct Voice {
  static constexpr int kNone = -1;
  static constexpr int kMusic = -2;
  int channel = kNone;
  uint32_t serial = 0;

  bool empty() const { return channel == kNone; }
};

}  // namespace engine
