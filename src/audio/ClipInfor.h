#pragma once
#include "audio/ClipType.h"

namespace engine {
class AudioClip;
}

// One row of the effect table.
struct ClipInfor {
  ClipType type = ClipType::click;
  const engine::AudioClip* clip = nullptr;
  float volume = 1;
  float every = 0;  // the least real seconds between two plays of this row (0: no limit)
};
