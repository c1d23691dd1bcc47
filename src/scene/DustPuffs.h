#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class SpriteRenderer;
}

// Puffs of dust where a fighter lands hard: a few small clouds that swell, drift apart and fade
// on real time, so a landing that freezes the match still plays out over the still scene.
// The puffs are a fixed pool of hidden sprites (its children), used in turn: a landing never
// creates anything, and a burst of landings only cuts the oldest puffs short. The spread is a
// fixed pattern, not a random draw, so the puffs take nothing from the game's random stream.
class DustPuffs : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> puffs;
  float minSpeed = 3.5f;   // the softest landing that raises dust (world units a second)
  float fullSpeed = 10;    // a landing this hard raises the biggest cloud
  float seconds = 0.45f;   // how long a puff lasts

  // Dust at a world point for a landing at that speed; nothing for a softer one.
  void Puff(engine::Vec2 at, float impactSpeed);
  // How many puffs are in the air.
  int flying() const;

 protected:
  void Update() override;

 private:
  struct Flight {
    engine::Vec2 from, drift;
    float size = 0;
    double startedAt = 0;  // real time
  };
  std::vector<Flight> flights_;  // one per puff
  size_t next_ = 0;
};
