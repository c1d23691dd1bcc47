#pragma once
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
}

// Rumble pairs may start closer together than a pair is wide: a crowded arena has no room for
// six pairs side by side. Pairs that overlap pass through each other instead of being thrown
// apart by the physics at the first step, but only until their bodies have come clear of each
// other by a margin; from then on those two pairs meet like any fighters, so any fighter can
// knock any other over. Each pair of a match stands on a collision layer of its own.
class PairSeparation : public engine::Component {
 public:
  static constexpr int kFirstLayer = 16;  // above the arenas' layer and any other mode's
  static constexpr int kMostPairs = 16;   // the layers left above it
  // Bodies this far apart (world units) meet again: past the broad phase's margins of both.
  static constexpr float kClearance = 0.25f;

  // Puts every pair on its own layer, each passing through every other until they come clear.
  void Separate(const std::vector<engine::Object*>& pairs);
  // Whether pairs a and b (positions in the list given to Separate) still pass through each other.
  bool Passing(size_t a, size_t b) const;

 protected:
  // After the physics step: the pairs that came clear of each other meet from now on.
  void Update() override;

 private:
  std::vector<engine::Handle<engine::Object>> pairs_;
  std::vector<std::pair<size_t, size_t>> passing_;
};
