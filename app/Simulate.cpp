#include "Simulate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Percentile.h"
#include "OneForAllSimulation.h"
#include "RumbleSimulation.h"
#include "SimulationGame.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIReady.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"

using namespace engine;

namespace {

constexpr int kRallyLimitFrames = 60 * kSimulationFramesPerSecond;  // a rally still open then is a stalemate
// A point leads to the next rally after 2.2 s, a fifth one to the end screen after 1.1 s and
// the interstitial: far less than this, unless the match flow is broken.
constexpr int kBetweenRalliesLimitFrames = 10 * kSimulationFramesPerSecond;
// A new pair is put up 1.5 units above the floor: the probes start once it has landed and
// stopped rocking.
constexpr int kLandingFrames = 2 * kSimulationFramesPerSecond;
constexpr int kRestProbeFrames = 60 * kSimulationFramesPerSecond;
constexpr int kKickProbeFrames = 2 * kSimulationFramesPerSecond;

struct Rally {
  double seconds = 0;
  int winner = 0;  // 0 none (a stalemate), 1 the left fighter, 2 the right one
  float spin = 0;  // the widest turn of the pair's tracked body, degrees
};

// Two-player matches in the simulation's game, the match controller deciding their rallies.
// Both fighters are left to their AI.
class SimulatedGame {
 public:
  SimulatedGame(uint64_t seed, const std::string& dataDirectory) : game_(seed, dataDirectory), app_(&game_.app()) {
    GameController& match = *GameController::ins;
    match.gameMode = GameMode::TwoPlayer;
    GameManager::ins->SetUsedMap(GameManager::ins->mapData.randomMapId());
    match.Start2P();
  }

  // From the ready prompt to the point, or to the limit; then on to the next rally's prompt.
  Rally PlayRally() {
    GameController& match = *GameController::ins;
    PlayObject& pair = CurrentPair();
    match.DrivePair(pair.object(), false, false);
    const Handle<Rigidbody2D> tracked(pair.obj->GetComponent<Rigidbody2D>());
    float lo = 0, hi = 0;
    StartRally();
    const double start = clock().time();
    for (int frame = 0; frame < kRallyLimitFrames && !Decided(); ++frame) {
      app_->RunFrame();
      if (!tracked) throw std::logic_error("simulation: the pair went away before its rally was decided");
      lo = std::min(lo, tracked->rotation());
      hi = std::max(hi, tracked->rotation());
    }
    Rally rally{clock().time() - start, match.isLeftPlayerWin ? 1 : match.isRightPlayerWin ? 2 : 0, hi - lo};
    if (Decided())
      UntilNextRally();
    else
      match.Restart2P();  // a stalemate: nobody will fall, so a fresh pair takes over
    return rally;
  }

  // An untouched pair on the first arena's plain floor for a minute after landing: the largest
  // hip error against rest and the largest head drift.
  void ProbeRest(std::ostream& out) {
    PlayObject& pair = ProbePair();
    const Handle<Player> fighters[] = {pair.left, pair.right};
    Vec2 start[2];
    for (int i = 0; i < 2; ++i) start[i] = fighters[i]->transform().position().xy();
    float legError = 0, drift = 0;
    for (int frame = 0; frame < kRestProbeFrames; ++frame) {
      app_->RunFrame();
      for (int i = 0; i < 2; ++i) {
        const Player* p = fighters[i].get();
        if (!p) continue;
        const float rest = p->RestAngle(p->transform().rotation());
        legError = std::max(legError, std::fabs(Player::Wrap(p->hipJoint->jointAngle() - rest)));
        drift = std::max(drift, (p->transform().position().xy() - start[i]).Length());
      }
    }
    out << "rest_leg_error_deg: " << legError << "\nrest_head_drift: " << drift << "\n";
  }

  // One kick from rest through the controller's kick operation, each side: how far the head
  // rises above where it stood.
  void ProbeKick(std::ostream& out) {
    for (const bool left : {true, false}) {
      PlayObject& pair = ProbePair();
      const Handle<Player> kicked = left ? pair.left : pair.right;
      const float standing = kicked->transform().position().y;
      if (left)
        GameController::ins->JumpLeft();
      else
        GameController::ins->JumpRight();
      float top = standing;
      for (int frame = 0; frame < kKickProbeFrames && kicked; ++frame) {
        app_->RunFrame();
        if (const Player* p = kicked.get()) top = std::max(top, p->transform().position().y);
      }
      out << (left ? "kick_lift_left: " : "kick_lift_right: ") << top - standing << "\n";
    }
  }

 private:
  const Clock& clock() { return app_->scene().clock(); }
  static bool Decided() { return GameController::ins->isLeftPlayerWin || GameController::ins->isRightPlayerWin; }
  static bool ReadyShown() { return UI::ins->ingame->ready->object().activeInHierarchy(); }

  static PlayObject& CurrentPair() {
    const GameController& match = *GameController::ins;
    Object* pair = match.p.empty() ? nullptr : match.p.back().get();
    if (!pair) throw std::logic_error("simulation: the match holds no pair at the ready prompt");
    return *pair->GetComponent<PlayObject>();
  }

  void RunFrames(int count) { game_.RunFrames(count); }

  // The tap on the ready prompt.
  static void StartRally() { UI::ins->ingame->ready->Play(); }

  // The pause after a point runs on real time while the match stands frozen; after the fifth
  // point the end screen comes up instead, and a new match starts from it.
  void UntilNextRally() {
    for (int frame = 0; frame < kBetweenRalliesLimitFrames; ++frame) {
      app_->RunFrame();
      if (ReadyShown()) return;
      if (UI::ins->mainMenu->object().activeInHierarchy() && GameController::ins->p.empty()) {
        GameController::ins->Start2P();
        return;
      }
    }
    throw std::logic_error("simulation: no rally followed a point within 10 s");
  }

  // A fresh pair of human fighters nobody steers, landed on the first arena's plain floor, with
  // the match running.
  PlayObject& ProbePair() {
    GameController& match = *GameController::ins;
    if (Decided()) UntilNextRally();  // a probe's fighter that fell has scored: let that rally end first
    match.Restart2P();
    match.ChangeMap(0, 0);
    StartRally();
    RunFrames(kLandingFrames);
    return CurrentPair();
  }

  SimulationGame game_;
  Application* app_;
};

}  // namespace

int RunSimulation(const SimulationRequest& request, std::ostream& out) {
  switch (request.mode) {
    case SimulationMode::Rumble:
      return RunRumbleSimulation(request, out);
    case SimulationMode::OneForAll:
      return RunOneForAllSimulation(request, out);
    case SimulationMode::TwoPlayer:
      break;
  }
  const std::unique_ptr<SimulatedGame> game = BootOrReport<SimulatedGame>(request.seed, request.dataDirectory);
  if (!game) return 1;

  // The probes first, in the freshly started game, so their figures do not depend on the
  // rallies played before (the physics engine's contact order follows what it held earlier).
  std::ostringstream probes;
  game->ProbeRest(probes);
  game->ProbeKick(probes);

  std::vector<double> lengths;
  int leftWins = 0, flips = 0, stalemates = 0;
  double gameSeconds = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  for (int i = 0; i < request.count; ++i) {
    const Rally r = game->PlayRally();
    gameSeconds += r.seconds;
    if (!r.winner) {
      ++stalemates;
      continue;
    }
    lengths.push_back(r.seconds);
    if (r.winner == 1) ++leftWins;
    if (r.spin > PlayObject::kTwoTurns) ++flips;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double decided = std::max<size_t>(lengths.size(), 1);
  out << "rallies: " << request.count << "\n";
  out << "median_rally_s: " << (lengths.empty() ? 0 : Percentile(lengths, 0.5)) << "\n";
  out << "p99_rally_s: " << (lengths.empty() ? 0 : Percentile(lengths, 0.99)) << "\n";
  out << "left_win_share: " << leftWins / decided << "\n";
  out << "flip720_share: " << flips / decided << "\n";
  out << "stalemates: " << stalemates << "\n";
  out << "speedup: " << (wall > 0 ? gameSeconds / wall : 0) << "\n";
  out << probes.str();
  return 0;
}
