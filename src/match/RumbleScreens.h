#pragma once

// What a rumble shows. The match calls these at its moments and holds no screen of its own
// (the game's are RumbleMatchScreens, registered by the screens' builder).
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
  // screens (the ladder refreshes, and turns a finished ladder back to its first map), then the
  // claim screen of a won map or the lose screen. The claim is told how many maps the ladder
  // had won with this one, so the chest of the seventh map opens over a ladder already started
  // again.
  virtual void ShowModeMenu() = 0;
  virtual void ShowClaim(int mapsWon) = 0;
  virtual void ShowLose() = 0;
};
