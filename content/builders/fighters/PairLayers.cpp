/*
 * Turns off collisions between the layers of different pairs, then puts the colliders of pair i on
 * layer i + 1.
 */
#include "builders/fighters/PairLayers.h"

#include <cassert>

#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;

void SeparatePairs(PhysicsWorld& world, const std::vector<Object*>& pairs) {
  const int count = static_cast<int>(pairs.size());
  assert(count < LayerMatrix::kLayers && "one layer per pair, after the arena's");
  for (int a = 1; a <= count; ++a)
    for (int b = 1; b <= count; ++b)
      if (a != b) world.layers().SetCollides(a, b, false);
  for (int i = 0; i < count; ++i) {
    std::vector<Collider2D*> colliders;
    pairs[i]->GetComponentsInChildren<Collider2D>(colliders, true);
    for (Collider2D* c : colliders) {
      c->layer = i + 1;
      // A collider that is off reads the new layer when it is next enabled; toggling it here would
      // leave it switched on.
      if (!c->isActiveAndEnabled()) continue;
      c->SetEnabled(false);  // colliders read their layer when enabled
      c->SetEnabled(true);
    }
  }
}
