#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

struct SimulationRequest {
  int rallies = 1000;
  uint64_t seed = 1;
  std::string dataDirectory;  // content/data
};

// Plays computer-against-computer rallies headless, one fresh scene each, going through every
// arena and variant in turn, and prints the feel figures as `name: value` lines:
// rallies, median_rally_s, p99_rally_s, left_win_share, flip720_share, stalemates (rallies cut
// at 60 s), speedup (game time over wall time), and the probes of an untouched and of a
// once-kicked pair. Returns the exit code; broken content is reported on stderr.
int RunSimulation(const SimulationRequest& request, std::ostream& out);
