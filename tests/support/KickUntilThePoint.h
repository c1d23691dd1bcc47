#pragma once
#include <cstdint>

#include "match/GameController.h"
#include "support/GameHarness.h"

namespace testing_support {

// Both players of a two-player rally press their kick keys (Z and M) at an uneven pace of
// their own, the same pace for the same `pace` seed, until a head is down. False when no head
// came down within `maxKicks` kicks.
inline bool KickUntilThePoint(GameHarness& game, uint32_t& pace, int maxKicks = 1000) {
  const GameController& match = *GameController::ins;
  for (int kick = 0; kick < maxKicks; ++kick) {
    if (match.isLeftPlayerWin || match.isRightPlayerWin) return true;
    pace = pace * 1103515245u + 12345u;
    game.Key((pace >> 16) & 1 ? 'z' : 'm');
    game.Frames(static_cast<int>((pace >> 20) % 40));
  }
  return match.isLeftPlayerWin || match.isRightPlayerWin;
}

}  // namespace testing_support
