#pragma once
#include <cstdint>

// The four ways to play; the current one is GameController::gameMode.
enum class GameMode : int32_t {
  OneForAll = 0,
  TwoPlayer = 1,
  Online = 2,
  Rumble = 3,
};
