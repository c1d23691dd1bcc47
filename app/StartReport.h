#pragma once

namespace engine {
class Application;
}

// How long the start took, phase by phase, printed on stdout when KICKPALS_START_REPORT is set
// in the environment: milliseconds since main began, one line a phase.
//   start: engine ready 52.0 ms      window, renderer, sound device, fonts
//   start: game loaded 90.4 ms       catalogs, profile, screens built
//   start: first frame 160.3 ms      the first frame drawn and shown
//   start: interactive home 161.1 ms the first screen takes a tap
// "Interactive" is the end of the first frame shown after which a tap on the first screen's
// main button (home's two-player button; on a first start the name screen's confirm button)
// would reach it, as a player's tap or a script's `tap` would. Without the variable it is silent.
namespace start_report {

bool Wanted();
// The moment the times count from; main calls it first.
void Begin();
void Mark(const char* phase);
// Runs frames, within the run's --frames, until the first screen takes a tap (ten seconds of
// frames at most); then says so. False when the window was closed first.
bool RunUntilInteractive(engine::Application& app);

}  // namespace start_report
