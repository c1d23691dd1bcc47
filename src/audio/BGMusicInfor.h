#pragma once
#include "audio/BgMusicType.h"

namespace engine {
class AudioClip;
}

// One row of the music table.
struct BGMusicInfor {
  BgMusicType type = BgMusicType::MainMenu;
  const engine::AudioClip* clip = nullptr;
  float volumn = 1;
};
