#include "Simulate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <vector>

#include "fighters/AI.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/Tags.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "scene/arenas/ArenaBuilder.h"
#include "scene/fighters/PairTemplate.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kRallyLimit = 60;

// Notes the first head that touches a floor.
class RallyJudge : public Component {
 public:
  int* fallen = nullptr;  // 0 none yet, 1 the left fighter, 2 the right one

 protected:
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (*fallen) return;
    if (c.otherTag == Tags::player_head) *fallen = 1;
    if (c.otherTag == Tags::player_head_2) *fallen = 2;
  }
};

// One scene holding an arena and a pair, with physics and the seeded generator.
struct Match {
  Match(const FighterTuning& tuning, const ArenaCatalog& arenas, uint64_t seed, int map, int variant, bool drivers)
      : random(seed) {
    scene.AddSystem(std::make_unique<PhysicsWorld>(scene));
    scene.SetService<Random>(&random);
    ArenaOptions options;
    options.onFloor = [this](Object& floor) { floor.AddComponent<RallyJudge>().fallen = &fallen; };
    BuildArena(scene, arenas, map, variant, options);
    const Template pairTemplate = MakePairTemplate(tuning);
    pair = scene.Instantiate(pairTemplate).GetComponent<PlayObject>();
    if (!drivers) {
      pair->left->ai->SetEnabled(false);
      pair->right->ai->SetEnabled(false);
    }
  }
  void Frame() { scene.RunFrame(kFrame); }
  double time() const { return scene.clock().time(); }

  Random random;  // declared first so it outlives the scene whose objects draw from it
  Scene scene;
  PlayObject* pair = nullptr;
  int fallen = 0;
};

struct Rally {
  double seconds = 0;
  int fallen = 0;
  float spin = 0;  // the widest turn of obj, degrees
};

Rally PlayRally(const FighterTuning& tuning, const ArenaCatalog& arenas, uint64_t seed, int map, int variant) {
  Match m(tuning, arenas, seed, map, variant, true);
  auto* obj = m.pair->obj->GetComponent<Rigidbody2D>();
  float lo = 0, hi = 0;
  while (!m.fallen && m.time() < kRallyLimit) {
    m.Frame();
    lo = std::min(lo, obj->rotation());
    hi = std::max(hi, obj->rotation());
  }
  return {m.time(), m.fallen, hi - lo};
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * v.size())) - 1);
  return v[i];
}

// An untouched pair for 60 s: the largest hip error against rest and the largest head drift.
void ProbeRest(const FighterTuning& tuning, const ArenaCatalog& arenas, std::ostream& out) {
  Match m(tuning, arenas, 1, 0, 0, false);
  Player* fighters[] = {m.pair->left.get(), m.pair->right.get()};
  Vec2 start[2];
  for (int i = 0; i < 2; ++i) start[i] = fighters[i]->transform().position().xy();
  float legError = 0, drift = 0;
  while (m.time() < 60) {
    m.Frame();
    for (int i = 0; i < 2; ++i) {
      Player& p = *fighters[i];
      const float rest = p.RestAngle(p.transform().rotation());
      legError = std::max(legError, std::fabs(Player::Wrap(p.hipJoint->jointAngle() - rest)));
      drift = std::max(drift, (p.transform().position().xy() - start[i]).Length());
    }
  }
  out << "rest_leg_error_deg: " << legError << "\nrest_head_drift: " << drift << "\n";
}

// One kick from rest, each side: how far the head rises above where it stood.
void ProbeKick(const FighterTuning& tuning, const ArenaCatalog& arenas, std::ostream& out) {
  for (int side = 0; side < 2; ++side) {
    Match m(tuning, arenas, 1, 0, 0, false);
    Player& p = side == 0 ? *m.pair->left : *m.pair->right;
    while (m.time() < 1) m.Frame();
    const float standing = p.transform().position().y;
    p.AddForce();
    float top = standing;
    while (m.time() < 3) {
      m.Frame();
      top = std::max(top, p.transform().position().y);
    }
    out << (side == 0 ? "kick_lift_left: " : "kick_lift_right: ") << top - standing << "\n";
  }
}

}  // namespace

int RunSimulation(const SimulationRequest& request, std::ostream& out) {
  FighterTuning tuning;
  ArenaCatalog arenas;
  try {
    tuning = FighterTuning::Load(request.dataDirectory);
    arenas = ArenaCatalog::Load(request.dataDirectory);
  } catch (const engine::ContentError& e) {
    std::cerr << "kickpals: " << e.what() << "\n";
    return 1;
  }
  std::vector<std::pair<int, int>> fields;  // every (map, variant)
  for (size_t map = 0; map < arenas.arenas.size(); ++map)
    for (size_t v = 0; v < arenas.arenas[map].variants.size(); ++v) fields.emplace_back(map, v);

  std::vector<double> lengths;
  int leftWins = 0, flips = 0, stalemates = 0;
  double gameSeconds = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  for (int i = 0; i < request.rallies; ++i) {
    const auto [map, variant] = fields[i % fields.size()];
    const Rally r = PlayRally(tuning, arenas, request.seed * 1000003 + i, map, variant);
    gameSeconds += r.seconds;
    if (!r.fallen) {
      ++stalemates;
      continue;
    }
    lengths.push_back(r.seconds);
    if (r.fallen == 2) ++leftWins;
    if (r.spin > 720) ++flips;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double decided = std::max<size_t>(lengths.size(), 1);
  out << "rallies: " << request.rallies << "\n";
  out << "median_rally_s: " << (lengths.empty() ? 0 : Percentile(lengths, 0.5)) << "\n";
  out << "p99_rally_s: " << (lengths.empty() ? 0 : Percentile(lengths, 0.99)) << "\n";
  out << "left_win_share: " << leftWins / decided << "\n";
  out << "flip720_share: " << flips / decided << "\n";
  out << "stalemates: " << stalemates << "\n";
  out << "speedup: " << (wall > 0 ? gameSeconds / wall : 0) << "\n";
  ProbeRest(tuning, arenas, out);
  ProbeKick(tuning, arenas, out);
  return 0;
}
