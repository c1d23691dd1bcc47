#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

// How a rumble puts its teams up and plays them (scene values, from content/data/rumble_match.json).
struct RumbleSettings {
  // The pairs stand side by side across the arena, their middles spread evenly over at most
  // startSpan and no further apart than startSpacing; the player's team in the middle place.
  float startSpan = 8.8f;
  float startSpacing = 3.2f;
  // The computer fighters' waits between kicks (game seconds), and the busier waits of a
  // rumble still going after heatUpSeconds of play.
  float minKickWait = 1;
  float maxKickWait = 2.8f;
  float heatUpSeconds = 30;
  float minHeatedKickWait = 0.3f;
  float maxHeatedKickWait = 1.2f;
  // Each team wears its colour in a ring around both heads: teamColours[index], index 0 the
  // player's team.
  std::string teamRing = "ui/team_ring.svg";
  std::vector<engine::Color> teamColours;

  // The x of each place, left to right, for this many teams.
  std::vector<float> StartPlaces(int teams) const;
  // The place of the player's team among them.
  static int PlayerPlace(int teams) { return (teams - 1) / 2; }
};
