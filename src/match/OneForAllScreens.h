#pragma once
#include <chrono>

// What a one-for-all floor shows. The match calls these at its moments and holds no screen of
// its own (OneForAllMatchScreens shows them on the game's screens).
class OneForAllScreens {
 public:
  virtual ~OneForAllScreens() = default;

  // The in-match frame with the one-for-all HUD (its refresh shows the four kick buttons, hides
  // the stars and puts up the ready prompt, which freezes the floor).
  virtual void ShowHud() = 0;
  // The bout of arena `index` (0 to 3, left to right) is decided: its kick button goes. Won,
  // one more star too: GameController::oneForAllTeams has been raised already.
  virtual void IncreaseTeams(int index) = 0;
  virtual void DecreaseTeams(int index) = 0;
  // The floor is decided: no pause until its result (a floor lost by its last bout plays on
  // until then, and a way home from a pause would lead to that result a moment later).
  virtual void DisablePause() = 0;
  // The countdown: 30 s, 29 s, ... 1 s, each shown for one second of play.
  virtual void UpdateTextCount(std::chrono::seconds remaining) = 0;
  // After the floor: the root switched to the main menu and the main menu to the one-for-all
  // screens (the tower refreshes, and a climbed tower starts again), then the chest of the floor
  // won, `floor` (0 to 3), or the lose screen.
  virtual void ShowModeMenu() = 0;
  virtual void ShowClaim(int floor) = 0;
  virtual void ShowLose() = 0;
};
