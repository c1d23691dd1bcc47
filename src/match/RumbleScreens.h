#pragma once

// What a rumble shows. The match calls these at its moments and holds no screen of its own.
//
// For the mode's engineer: implement this on the rumble HUD (UIRumbleIngame) and the rumble
// screens (UIRumble with `claim` and `lose`), and register it in the screens' builder
// (CreateScreens) as `match.screens.rumble`. Until then StartRumble does nothing.
class RumbleScreens {
 public:
  virtual ~RumbleScreens() = default;

  // The in-match frame with the rumble HUD (its refresh shows the teams left and puts up the
  // ready prompt, which freezes the match).
  virtual void ShowHud() = 0;
  // The teams left, again: GameController::rumbleTeams has been lowered already.
  virtual void DecreaseTeam() = 0;
  // The win: every confetti object shown, then the caption's animation (real time).
  virtual void ShowConfetti() = 0;
  virtual void Win() = 0;
  // After the match: the root switched to the main menu and the main menu to the rumble
  // screens (the ladder refreshes), then the claim screen of a won map or the lose screen.
  virtual void ShowModeMenu() = 0;
  virtual void ShowClaim() = 0;
  virtual void ShowLose() = 0;
};
