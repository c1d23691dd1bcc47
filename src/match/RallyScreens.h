#pragma once
#include <optional>

#include "platform/core/Math.h"

// A point as the match hands it to its screens, to play over the frozen match.
struct PointMoment {
  bool leftScored = false;
  bool matchPoint = false;  // this point wins the match
  std::optional<engine::Vec2> landing;  // where the deciding head came down, when a head did
};

// What a match of rallies (two-player, online) shows while it is played. The match calls these
// at its moments and holds no screen of its own; a mode's screens implement them (see
// TwoPlayerScreens and OnlineScreens for the rest of each mode).
class RallyScreens {
 public:
  virtual ~RallyScreens() = default;

  // The in-match frame with this mode's HUD, its stars cleared. Showing the frame puts up the
  // ready prompt, which freezes the match.
  virtual void ShowHud() = 0;
  // The ready prompt before a rally: the match stands frozen until the player's first tap.
  virtual void ShowReady() = 0;
  // One more star for the left or the right side; the controller has raised its points already
  // (GameController's twoPlayer or online points), so the star to light is the one they name.
  virtual void IncreaseLeftScore() = 0;
  virtual void IncreaseRightScore() = 0;
  // The point's moment over the frozen match (UIPointMoment): shown after the star, while the
  // match waits for its next rally or its end, which it changes in nothing. None by default.
  virtual void ShowPointMoment(const PointMoment& /*moment*/) {}
  // The mode's menu screen again after a match: the root switched to the main menu, and the
  // main menu to this mode's screens. The result screen follows.
  virtual void ShowModeMenu() = 0;
};
