#pragma once
#include "match/RallyScreens.h"

// The online match's screens, beyond what every rally match shows. The left side is the
// computer opponent (IncreaseLeftScore lights one more opponent star), the right side the player.
// The game's are OnlineMatchScreens (the online display with its leave dialog, and UIOnline with
// `win` and `lose`), registered by the screens' builder (CreateScreens).
class OnlineScreens : public RallyScreens {
 public:
  // Hides the leave dialog (`outOnline`), which a point closes if it was open.
  virtual void HideLeaveDialog() = 0;
  // Covers the home button (the way to the leave dialog) while a rally stands decided.
  virtual void DisableHome() = 0;
  virtual void EnableHome() = 0;
  // The win or the lose screen (UIOnline.win or UIOnline.lose), over the mode's menu. The match
  // leaves the time scale at 0: showing either screen sets it to 1.
  virtual void ShowWin() = 0;
  virtual void ShowLose() = 0;
};
