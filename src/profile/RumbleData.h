#pragma once
#include <vector>

struct RumbleInfo {
  int id = 0;  // not read by the game
  int characterNumber = 2;  // fighter pairs in the step's match, the player's included
};

// The seven ladder steps in order.
struct RumbleData {
  std::vector<RumbleInfo> rumbleData;
};
