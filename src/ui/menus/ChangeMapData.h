#pragma once
#include <cstdint>

// One cell of the map carousel: the map catalog position it stands for.
struct ChangeMapData {
  int32_t id = 0;
};
