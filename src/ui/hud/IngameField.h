#pragma once
#include <cstdint>

// The in-match display of each mode.
enum class IngameField : int32_t {
  Online = 0,
  OneForAll = 1,
  Rumble = 2,
  TwoPlayer = 3,
};
