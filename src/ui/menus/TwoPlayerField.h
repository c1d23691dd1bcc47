#pragma once
#include <cstdint>

// The screens of the two-player container.
enum class TwoPlayerField : int32_t {
  Endgame = 0,
  Map = 1,
  Loading = 2,
};
