#pragma once
#include <cstdint>

// The game's sound effects, by the event that plays them.
enum class ClipType : int32_t {
  click = 0,    // most buttons
  score = 1,    // a head touches the floor
  diamond = 2,  // the diamond balance changes
  coin = 3,     // the coin balance changes
  bell = 4,     // the ready prompt
  slotwin = 5,  // a point in a two-player or online match
  win = 6,
  lose = 7,
  spin = 8,     // the multiplier spin; loops until stopped by type
  kick = 9,     // a fighter kicks: the whoosh of the leg
  thud = 10,    // a fighter hits the floor, a wall or another fighter, as loud as the hit is hard
  pop = 11,     // a star of the score lights up
  tick = 12,    // each of the last seconds of the one-for-all countdown
};
