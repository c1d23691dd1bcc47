#pragma once
#include <iosfwd>

struct SimulationRequest;

// Plays request.count computer-only rumbles headless in the real game, on the ladder's maps in
// turn (the first rumble on the first map, the eighth on the first again), every fighter on its
// AI, the player's too; each rumble decided by the arenas' floors and the rumble match, then
// ended through its result screens. Prints `name: value` lines: rumbles, median_rumble_s,
// p99_rumble_s (the decided ones), player_team_win_share, cross_pair_knockouts_share (rumbles
// in which a fighter fell after touching a fighter of another pair), stalemates (rumbles cut
// at 120 s) and speedup (game time over wall time). The same seed
// prints the same figures. Returns the exit code; broken content is reported on stderr.
int RunRumbleSimulation(const SimulationRequest& request, std::ostream& out);
