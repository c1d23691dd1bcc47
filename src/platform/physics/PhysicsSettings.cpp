/*
 * Sets or clears both bits of a layer pair, so Collides answers alike in either order.
 */
#include "platform/physics/PhysicsSettings.h"

#include <cassert>

namespace engine {

void LayerMatrix::SetCollides(int a, int b, bool collide) {
  assert(a >= 0 && a < kLayers && b >= 0 && b < kLayers);
  if (collide) {
    masks[a] |= 1u << b;
    masks[b] |= 1u << a;
  } else {
    masks[a] &= ~(1u << b);
    masks[b] &= ~(1u << a);
  }
}

}  // namespace engine
