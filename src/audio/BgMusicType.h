#pragma once
#include <cstdint>

// The music of each group of screens; also the row of AudioManager::listMusic.
enum class BgMusicType : int32_t {
  OneForAll = 0,
  MainMenu = 1,
  Online = 2,
  Rumble = 3,
  TwoPlayer = 4,
  Ingame = 5,
  None = 6,  // nothing started yet; has no row
};
