#pragma once
#include "platform/core/Component.h"

namespace engine {
class Object;
}

// On every floor object of every arena (tagged "Ground"). The first touch of a head decides,
// by the current mode, whether it counts and for whom, and calls the match controller; every
// head touch buzzes (when vibration is on), sounds and shows the fighter's burst.
class Ground : public engine::Component {
 public:
  static constexpr double kRemoveDelay = 0.11;  // game seconds before a fallen fighter goes

  // Removes the object kRemoveDelay seconds of game time later.
  engine::Routine StartDestroy(engine::Object& target);

 protected:
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
