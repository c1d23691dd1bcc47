#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
}
class DustPuffs;
class Player;

// On every floor object of every arena (tagged "Ground"). Every head that starts touching it
// buzzes the device (when vibration is on), sounds and shows its fighter's burst, and is handed
// to the match with its fighter and pair: the current mode decides whether the touch counts and
// for whom (GameController::HeadDown). Any part of a fighter landing hard on it raises dust.
class Ground : public engine::Component {
 public:
  engine::Handle<DustPuffs> dust;  // the match's dust (scene value)

  static constexpr double kRemoveDelay = 0.11;  // game seconds before a fallen fighter goes

  // Removes the object kRemoveDelay seconds of game time later.
  engine::Routine StartDestroy(engine::Object& target);
  // Removes, kRemoveDelay later, what the pair template hangs a fallen fighter's head under:
  // the head's parent (that fighter alone, in the game's template).
  void RemoveFallen(Player& fighter);

 protected:
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
