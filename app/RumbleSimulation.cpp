#include "RumbleSimulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Percentile.h"
#include "Simulate.h"
#include "SimulationGame.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "platform/app/Application.h"
#include "platform/core/Collision.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIReady.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"

using namespace engine;

namespace {

constexpr int kRumbleLimitFrames = 120 * kSimulationFramesPerSecond;  // a rumble still open then is a stalemate

// The pair an object of a fighter belongs to, or nullptr for the arena and everything else.
const PlayObject* PairOf(const Object* o) {
  for (; o; o = o->parent())
    if (const PlayObject* pair = o->GetComponent<PlayObject>()) return pair;
  return nullptr;
}

// On each body of a fighter: marks the fighter once it has touched a fighter of another pair.
class CrossPairTouch : public Component {
 public:
  std::shared_ptr<bool> touched;

 protected:
  void OnCollisionEnter2D(const Collision2D& collision) override {
    const PlayObject* other = PairOf(collision.other);
    if (other && other != PairOf(&object())) *touched = true;
  }
};

struct Rumble {
  double seconds = 0;
  bool decided = false;
  bool playerWon = false;
  bool crossPairKnockout = false;
};

// A fighter of the rumble, followed from the ready prompt to the end.
struct Fighter {
  Handle<Player> player;
  bool ownTeam = false;
  std::shared_ptr<bool> touched;  // by a fighter of another pair, before its fall
  bool fallen = false;
};

class SimulatedRumbles {
 public:
  SimulatedRumbles(uint64_t seed, const std::string& dataDirectory) : game_(seed, dataDirectory) {
    GameController::ins->gameMode = GameMode::Rumble;
  }

  // The rumble of ladder step `step`, from the ready prompt's tap to its decision (or the limit),
  // then through its end to the menu.
  Rumble Play(int step) {
    GameController& match = *GameController::ins;
    GameManager::ins->SetRumbleMap(step);
    match.StartRumble();
    if (match.p.empty()) throw std::logic_error("simulation: the rumble put up no pair");
    std::vector<Fighter> fighters = FollowFighters();
    UI::ins->ingame->ready->Play();
    Rumble rumble;
    const double start = clock().time();
    for (int frame = 0; frame < kRumbleLimitFrames && !rumble.decided; ++frame) {
      game_.app().RunFrame();
      rumble.crossPairKnockout |= NewKnockout(fighters);
      rumble.decided = Time::timeScale() == 0;
    }
    rumble.seconds = clock().time() - start;
    rumble.playerWon = rumble.decided && std::none_of(fighters.begin(), fighters.end(),
                                                      [](const Fighter& f) { return f.ownTeam && f.fallen; });
    if (rumble.decided) UntilTheMenu();
    return rumble;
  }

 private:
  const Clock& clock() { return game_.app().scene().clock(); }

  // Every fighter on its AI, each body listening for the touch of another pair.
  std::vector<Fighter> FollowFighters() {
    GameController& match = *GameController::ins;
    std::vector<Fighter> fighters;
    for (const Handle<Object>& live : match.p) {
      PlayObject& pair = *live->GetComponent<PlayObject>();
      match.DrivePair(pair.object(), false, false);
      for (Player* player : {pair.left.get(), pair.right.get()}) {
        Fighter fighter{player, pair.index == 0, std::make_shared<bool>(false)};
        std::vector<Collider2D*> bodies;
        player->object().parent()->GetComponentsInChildren<Collider2D>(bodies, true);
        for (Collider2D* body : bodies) body->object().AddComponent<CrossPairTouch>().touched = fighter.touched;
        fighters.push_back(std::move(fighter));
      }
    }
    return fighters;
  }

  // Whether a fighter counted out this frame had touched a fighter of another pair before.
  bool NewKnockout(std::vector<Fighter>& fighters) {
    bool knockout = false;
    for (Fighter& f : fighters) {
      const Player* player = f.player.get();
      if (f.fallen || !player || !player->isTrigger) continue;
      f.fallen = true;
      knockout |= *f.touched;
    }
    return knockout;
  }

  // The win's 2.2 s or the loss's 1.1 s of real time, then the interstitial and the menu.
  void UntilTheMenu() {
    for (int frame = 0; frame < kResultLimitFrames; ++frame) {
      game_.app().RunFrame();
      if (UI::ins->mainMenu->object().activeInHierarchy() && GameController::ins->p.empty()) return;
    }
    throw std::logic_error("simulation: no menu followed a decided rumble within 10 s");
  }

  SimulationGame game_;
};

}  // namespace

int RunRumbleSimulation(const SimulationRequest& request, std::ostream& out) {
  const std::unique_ptr<SimulatedRumbles> rumbles = BootOrReport<SimulatedRumbles>(request.seed, request.dataDirectory);
  if (!rumbles) return 1;
  const int steps = static_cast<int>(GameManager::ins->rumbleData.rumbleData.size());
  std::vector<double> lengths;
  int playerWins = 0, knockouts = 0, stalemates = 0;
  double gameSeconds = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  for (int i = 0; i < request.count; ++i) {
    const Rumble r = rumbles->Play(i % steps);
    gameSeconds += r.seconds;
    knockouts += r.crossPairKnockout;
    if (!r.decided) {
      ++stalemates;
      continue;
    }
    lengths.push_back(r.seconds);
    playerWins += r.playerWon;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double decided = std::max<size_t>(lengths.size(), 1);
  out << "rumbles: " << request.count << "\n";
  out << "median_rumble_s: " << (lengths.empty() ? 0 : Percentile(lengths, 0.5)) << "\n";
  out << "p99_rumble_s: " << (lengths.empty() ? 0 : Percentile(lengths, 0.99)) << "\n";
  out << "player_team_win_share: " << playerWins / decided << "\n";
  out << "cross_pair_knockouts_share: " << static_cast<double>(knockouts) / std::max(request.count, 1) << "\n";
  out << "stalemates: " << stalemates << "\n";
  out << "speedup: " << (wall > 0 ? gameSeconds / wall : 0) << "\n";
  return 0;
}
