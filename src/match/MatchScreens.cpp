/*
 * Lets a mode's start stop early, with a message, when it has no screens.
 */
#include "match/MatchScreens.h"

#include <cstdio>

bool MatchScreens::Ready(const void* modeScreens, const char* mode) {
  if (!modeScreens) std::fprintf(stderr, "kickpals: the %s screens are not in the game yet; the match does not start\n", mode);
  return modeScreens != nullptr;
}
