/*
 * Keeps crowded pairs from being flung apart at the start by switching off collisions between
 * their layers, then switches them back on two pairs at a time. Separate fills the list of pairs
 * still passing and Update shrinks it; both use positions in the list given to Separate, which
 * also pick the layer.
 */
#include "match/PairSeparation.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

using engine::Collider2D;
using engine::Object;
using engine::Rect;

namespace {
int LayerOf(size_t pair) { return PairSeparation::kFirstLayer + static_cast<int>(pair); }

// The box of each live body of a pair, grown by `margin` on each side.
std::vector<Rect> BodyBoxes(const Object* pair, float margin) {
  std::vector<Rect> boxes;
  if (!pair) return boxes;
  std::vector<Collider2D*> colliders;
  pair->GetComponentsInChildren<Collider2D>(colliders, false);
  for (const Collider2D* c : colliders) {
    const Rect r = c->WorldBounds();
    // Only a box with no size in either direction is dropped. With a margin of 0.125, a box 1 wide
    // becomes 1.25 wide, so two grown boxes stop overlapping once the real gap reaches about 0.25.
    if (r.w > 0 || r.h > 0) boxes.push_back({r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin});
  }
  return boxes;
}

// Every box of one pair must miss every box of the other. An empty list counts as clear, so a pair
// that is gone holds nobody back.
bool Clear(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  return std::none_of(a.begin(), a.end(), [&b](const Rect& ra) {
    return std::any_of(b.begin(), b.end(), [&ra](const Rect& rb) { return !ra.Intersection(rb).empty(); });
  });
}
}  // namespace

void PairSeparation::Separate(const std::vector<Object*>& pairs) {
  assert(pairs.size() <= kMostPairs && "one layer per pair");
  engine::LayerMatrix& layers = scene().RequireService<engine::PhysicsWorld>().layers();
  pairs_.clear();
  passing_.clear();
  for (size_t i = 0; i < pairs.size(); ++i) {
    pairs_.emplace_back(pairs[i]);
    // Starting j above i stores each couple once, smaller position first, which Passing relies on.
    // Six pairs give 15 couples.
    for (size_t j = i + 1; j < pairs.size(); ++j) {
      layers.SetCollides(LayerOf(i), LayerOf(j), false);
      passing_.emplace_back(i, j);
    }
    std::vector<Collider2D*> colliders;
    pairs[i]->GetComponentsInChildren<Collider2D>(colliders, true);
    for (Collider2D* c : colliders) {
      // Set on inactive colliders too, so that one enabled later reads the right layer; those are
      // not toggled, as that would switch them on.
      c->layer = LayerOf(i);
      if (!c->isActiveAndEnabled()) continue;
      c->SetEnabled(false);  // colliders read their layer when enabled
      c->SetEnabled(true);
    }
  }
}

bool PairSeparation::Passing(size_t a, size_t b) const {
  return std::find(passing_.begin(), passing_.end(), std::pair{std::min(a, b), std::max(a, b)}) != passing_.end();
}

void PairSeparation::Update() {
  if (passing_.empty()) return;
  std::vector<std::vector<Rect>> boxes;
  for (const auto& pair : pairs_) boxes.push_back(BodyBoxes(pair.get(), kClearance / 2));
  engine::LayerMatrix& layers = scene().RequireService<engine::PhysicsWorld>().layers();
  // One way only: a couple that has come clear is dropped and collides from then on, even if it
  // overlaps again.
  std::erase_if(passing_, [&](const std::pair<size_t, size_t>& p) {
    const bool clear = Clear(boxes[p.first], boxes[p.second]);
    if (clear) layers.SetCollides(LayerOf(p.first), LayerOf(p.second), true);
    return clear;
  });
}
