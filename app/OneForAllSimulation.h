#pragma once
#include <iosfwd>

struct SimulationRequest;

// Plays request.count one-for-all floors headless in the real game, the tower's four floors in
// turn (the first on floor 0, the fifth on floor 0 again), each as a player plays it: from its
// briefing's Fight (the arena drawn there) past the ready prompt to its result screen, whose
// chest is claimed or which is closed. The player's four fighters are left to the computer, at
// the AI's timings, like their opponents; the floors and the one-for-all match decide. Prints
// `name: value` lines: floors, won_share_floor0 to won_share_floor3 (the share of each floor's
// plays won), median_floor_s (game seconds from the start to the decision), timeouts_share
// (floors lost when the countdown ran out) and speedup (game time over wall time). The same
// seed prints the same figures. Returns the exit code; broken content is reported on stderr.
int RunOneForAllSimulation(const SimulationRequest& request, std::ostream& out);
