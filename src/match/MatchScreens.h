#pragma once
#include <memory>

#include "match/OneForAllScreens.h"
#include "match/OnlineScreens.h"
#include "match/RumbleScreens.h"
#include "match/TwoPlayerScreens.h"

// The one place where each mode's match finds its screens. The screens' builder registers an
// implementation per mode; a mode without one cannot start (its start says so and does nothing).
struct MatchScreens {
  std::unique_ptr<TwoPlayerScreens> twoPlayer;
  std::unique_ptr<OnlineScreens> online;
  std::unique_ptr<RumbleScreens> rumble;
  std::unique_ptr<OneForAllScreens> oneForAll;

  // False, saying so on stderr, when a mode's screens (one of the above) are not registered.
  static bool Ready(const void* modeScreens, const char* mode);
};
