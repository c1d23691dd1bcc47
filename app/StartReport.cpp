/*
 * Times the start against one steady-clock origin, fixed by the first call to Origin, so Begin has
 * to run before any Mark. RunUntilInteractive then drives the frames itself, probing after each
 * one whether a first screen's button can be tapped.
 */
#include "StartReport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/PlayerActions.h"

namespace start_report {

namespace {
using Clock = std::chrono::steady_clock;

Clock::time_point& Origin() {
  static Clock::time_point origin = Clock::now();
  return origin;
}

struct FirstScreen {
  const char* button;
  const char* name;
};
// A start that is not interactive by then has gone wrong; the report says so and the run goes on.
constexpr int kLongestStartFrames = 600;

constexpr FirstScreen kFirstScreens[] = {{"UI/mainMenu/home/twoPlayerBtn", "home"},
                                         {"UI/name/confirmBtn", "name screen"}};

const char* InteractiveScreen(engine::Application& app) {
  const engine::PlayerActions player(app);
  for (const FirstScreen& screen : kFirstScreens)
    if (player.CanTap(screen.button)) return screen.name;
  return nullptr;
}

void Print(const std::string& phase) {
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - Origin()).count();
  std::printf("start: %s %.1f ms\n", phase.c_str(), ms);
  // Flushed so that a program reading through a pipe gets the line now, not when the buffer fills.
  std::fflush(stdout);
}
}  // namespace

bool Wanted() { return std::getenv("KICKPALS_START_REPORT") != nullptr; }

void Begin() { Origin(); }

void Mark(const char* phase) {
  if (Wanted()) Print(phase);
}

bool RunUntilInteractive(engine::Application& app) {
  const int maxFrames = app.settings().maxFrames;
  // A negative maxFrames sets no limit here; at 0 no frame runs and the result is still true.
  while (maxFrames < 0 || app.framesRun() < maxFrames) {
    if (!app.RunFrame()) return false;
    if (app.framesRun() == 1) Mark("first frame");
    if (const char* screen = InteractiveScreen(app)) {
      if (Wanted()) Print(std::string("interactive ") + screen);
      return true;
    }
    // Giving up returns true as well, which leaves false to mean that RunFrame ended the run.
    if (app.framesRun() >= kLongestStartFrames) {
      Mark("not interactive, given up");
      return true;
    }
  }
  return true;
}

}  // namespace start_report
