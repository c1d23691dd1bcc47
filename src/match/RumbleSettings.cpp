/*
 * Spreads a rumble's pairs evenly around x = 0.
 */
#include "match/RumbleSettings.h"

#include <algorithm>

std::vector<float> RumbleSettings::StartPlaces(int teams) const {
  std::vector<float> places;
  if (teams <= 0) return places;
  // Four teams by default: min(3.2, 8.8 / 3) = 2.93 apart, from -4.4 to 4.4.
  const float spacing = teams > 1 ? std::min(startSpacing, startSpan / static_cast<float>(teams - 1)) : 0;
  const float left = -spacing * static_cast<float>(teams - 1) / 2;
  for (int k = 0; k < teams; ++k) places.push_back(left + spacing * static_cast<float>(k));
  return places;
}
