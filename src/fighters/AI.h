#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class Player;

// The computer driver: kicks after random waits of scaled game time, for ever.
// A driver disabled before its first frame never starts.
class AI : public engine::Component {
 public:
  engine::Handle<Player> player;
  float maxTimeShot = 1.5f;   // seconds
  float minTimeShoot = 0.3f;  // seconds

  engine::Routine Shot();

 protected:
  void Start() override;
};
