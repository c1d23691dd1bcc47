#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

// What --simulate plays (--mode): two-player rallies, rumbles on the ladder's maps, or
// one-for-all floors.
enum class SimulationMode { TwoPlayer, Rumble, OneForAll };

struct SimulationRequest {
  int count = 1000;  // rallies, rumbles or floors
  uint64_t seed = 1;
  std::string dataDirectory;  // content/data
  SimulationMode mode = SimulationMode::TwoPlayer;
};

// In the two-player mode, plays computer-against-computer rallies headless in the real game, on a
// profile of its own in a temporary folder (the player's is not touched): two-player matches on the random map choice
// with both fighters left to their AI, each rally decided by the arenas' floors and the match
// controller, a new match after every fifth point. Nothing is drawn. Prints the feel figures as
// `name: value` lines: rallies, median_rally_s, p99_rally_s, left_win_share, flip720_share,
// stalemates (rallies cut at 60 s), speedup (game time over wall time), and the probes of an
// untouched and of a once-kicked pair. The rumble mode is RunRumbleSimulation's, the one-for-all
// mode RunOneForAllSimulation's. The same seed prints the same figures. Returns the exit code; broken content is reported on stderr.
int RunSimulation(const SimulationRequest& request, std::ostream& out);
