#pragma once
#include <functional>

#include "audio/ClipType.h"
#include "platform/time/Routine.h"

class GameController;

// How a match of any mode ends, once the mode has frozen it where it does: after `realSeconds`
// of real time, an interstitial; when it has closed, the banner, the win or lose sound, the
// pairs cleared, the time scale back to 1 (unless `unfreeze` is false: the online result
// screens do that themselves), the mode's menu and result screen (`showResult`), and the music
// stopped. Started on the controller, like every routine of the match.
struct MatchEnd {
  double realSeconds;
  ClipType sound;
  bool unfreeze;
  std::function<void()> showResult;
};
engine::Routine EndMatch(GameController& match, MatchEnd end);
