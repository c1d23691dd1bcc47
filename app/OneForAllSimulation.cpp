/*
 * Plays one-for-all floors back to back in a single booted game and prints figures about them.
 * RunOneForAllSimulation picks the floors and adds up the results; SimulatedTower takes each floor
 * from its popup, through the match, to its result screen and out again. The game is reached
 * through global instances, so the floors share state and must run one after another, each leaving
 * its result screen before the next begins. A step that does not follow as expected throws
 * std::logic_error.
 */
#include "OneForAllSimulation.h"

#include <array>
#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Percentile.h"
#include "Simulate.h"
#include "SimulationGame.h"
#include "match/GameController.h"
#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIReady.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/UIClaimOneForAll.h"
#include "ui/modes/UILoseOneForAll.h"
#include "ui/modes/UIOneForAll.h"
#include "ui/modes/UIPopupOneForAll.h"

using namespace engine;

namespace {

constexpr int kFloors = 4;
// The countdown decides a floor after 30 s of play at the latest.
constexpr int kFloorLimitFrames = 40 * kSimulationFramesPerSecond;

// What one floor came to. A floor lost before the countdown ended has both flags false.
struct FloorPlay {
  bool won = false;
  bool timedOut = false;
  double seconds = 0;  // of play, from the start to the decision
};

// One-for-all floors in the simulation's game, through the mode's screens.
class SimulatedTower {
 public:
  // The game_ member is built before this body runs, and GameController::ins is used only after
  // that.
  SimulatedTower(uint64_t seed, const std::string& dataDirectory) : game_(seed, dataDirectory) {
    GameController::ins->gameMode = GameMode::OneForAll;
  }

  // The order matters: the floor is set before its popup is shown, Fight puts up the bouts, and
  // these are handed to the computer before the ready prompt starts play.
  FloorPlay Play(int floor) {
    GameManager::ins->SetOneForAllFloor(floor);
    UIOneForAll& screens = *UI::ins->mainMenu->oneForAll;
    screens.popup->Show(true);
    screens.popup->Fight();
    GameController& match = *GameController::ins;
    if (match.p.empty()) throw std::logic_error("simulation: the floor put up no bouts");
    for (const Handle<Object>& pair : match.p) match.DrivePair(*pair, false, false);
    UI::ins->ingame->ready->Play();

    const double start = clock().time();
    // Steps a single frame at a time so that the loop ends on the frame the countdown stops, which
    // keeps the measured seconds exact to a frame.
    for (int frame = 0; frame < kFloorLimitFrames && match.countTimeOneForAll; ++frame) game_.RunFrames(1);
    if (match.countTimeOneForAll) throw std::logic_error("simulation: the countdown ran past its end");
    FloorPlay play;
    play.seconds = clock().time() - start;
    // The win is read from the tower's progress: floor 2 was won if the stored floor is now 3. It
    // is read before LeaveResult operates the result screens.
    play.won = GameManager::ins->OneForAllFloor() == floor + 1;
    // Half a frame short of the limit: the clock adds frame times.
    play.timedOut = !play.won && play.seconds > GameController::timeOneForAll - 0.5 / kSimulationFramesPerSecond;
    LeaveResult(screens);
    return play;
  }

 private:
  const Clock& clock() { return game_.app().scene().clock(); }

  // The claim screen's chest opened and claimed, or the lose screen closed: back on the tower.
  void LeaveResult(UIOneForAll& screens) {
    // A frame runs before each look, since the result screen may take a while to appear. Whichever
    // of the two screens is active first tells how to leave.
    for (int frame = 0; frame < kResultLimitFrames; ++frame) {
      game_.RunFrames(1);
      if (screens.claim->object().activeInHierarchy()) {
        screens.claim->Open();
        screens.claim->Claim();
        return;
      }
      if (screens.lose->object().activeInHierarchy()) {
        screens.lose->Back();
        return;
      }
    }
    throw std::logic_error("simulation: no result screen followed a floor within 10 s");
  }

  SimulationGame game_;
};

}  // namespace

int RunOneForAllSimulation(const SimulationRequest& request, std::ostream& out) {
  // A null result means the boot failed and was reported, so only the exit code is left to give.
  const std::unique_ptr<SimulatedTower> tower = BootOrReport<SimulatedTower>(request.seed, request.dataDirectory);
  if (!tower) return 1;

  std::array<int, kFloors> played{}, won{};
  std::vector<double> lengths;
  int timeouts = 0;
  double gameSeconds = 0;
  // Started after the boot, so loading time does not lower the speedup.
  const auto wallStart = std::chrono::steady_clock::now();
  for (int i = 0; i < request.count; ++i) {
    // With a count of 6 the floors are 0, 1, 2, 3, 0, 1, so the first two are played twice.
    const int floor = i % kFloors;
    const FloorPlay play = tower->Play(floor);
    ++played[floor];
    won[floor] += play.won;
    timeouts += play.timedOut;
    lengths.push_back(play.seconds);
    gameSeconds += play.seconds;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  out << "floors: " << request.count << "\n";
  // A count below 4 leaves some floors unplayed; they print 0 instead of dividing by zero.
  for (int floor = 0; floor < kFloors; ++floor)
    out << "won_share_floor" << floor << ": " << (played[floor] ? double(won[floor]) / played[floor] : 0) << "\n";
  // Needs a count of at least 1, as Percentile takes no empty list and the next line divides by
  // the count; the command line refuses anything lower. For an even number of floors this is the
  // lower middle value: 10, 20, 30 and 40 give 20.
  out << "median_floor_s: " << Percentile(lengths, 0.5) << "\n";
  out << "timeouts_share: " << double(timeouts) / request.count << "\n";
  out << "speedup: " << (wall > 0 ? gameSeconds / wall : 0) << "\n";
  return 0;
}
