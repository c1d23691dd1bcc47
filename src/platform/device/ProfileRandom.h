#pragma once
#include "platform/device/Random.h"

namespace engine {

// The second stream of the app (see Random): its own service type, so the profile's draws
// cannot take from the play stream by mistake.
class ProfileRandom : public Random {
 public:
  using Random::Random;
};

}  // namespace engine
