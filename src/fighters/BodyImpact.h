#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class Player;

// On each body part of a fighter (head, leg, foot), set by the pair template: a thud when the
// part hits the arena (a floor piece, a wall) or another fighter, as loud as the hit is hard.
// A touch softer than thudSpeed makes none; the thud's own least interval (audio.json) keeps
// them to a few a second, which also takes one thud from a hit that both fighters feel.
class BodyImpact : public engine::Component {
 public:
  engine::Handle<Player> fighter;  // the fighter this part belongs to
  float thudSpeed = 1.5f;  // the softest hit that thuds (world units a second)
  float loudSpeed = 8;     // a hit this hard or harder thuds at full volume

  // 0 for a touch too soft to hear, up to 1 for a hit of loudSpeed or more.
  float Loudness(float impactSpeed) const;

 protected:
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
