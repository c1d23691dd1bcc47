#pragma once
#include "match/RallyScreens.h"

// The two-player match's screens, beyond what every rally match shows: the cover over the pause
// button while a rally stands decided, and the end screen.
class TwoPlayerScreens : public RallyScreens {
 public:
  // Covers the pause button (the finger, Escape and the pads) until the next rally.
  virtual void DisablePause() = 0;
  virtual void EnablePause() = 0;
  // The end screen over the two-player container, with the winner: true when the left player won.
  virtual void ShowEndGame(bool leftWon) = 0;
};
