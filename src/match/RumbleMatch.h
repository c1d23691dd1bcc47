#pragma once
#include "match/MatchMode.h"
#include "platform/core/Handle.h"
#include "platform/time/Routine.h"

class GameController;
class PairSeparation;
class RumbleScreens;

// One arena, one pair per team: the player's team is pair 0 (its left fighter a computer
// partner, its right one the player's), the others computer teams, each in its own colour.
// The pairs stand side by side across the arena, the player's in the middle place and the
// computers' drawn among the others; pairs put up closer than a pair is wide pass through each
// other until they come clear (PairSeparation), then meet like any fighters. Every fighter counts once
// when its head first lands, and goes 0.11 s later; a fall of the player's team loses the map at
// once, and the count lowered to 1 by computer falls wins it. The map is decided once: a head
// landing in the same physics step as the deciding one counts nothing.
class RumbleMatch : public MatchMode {
 public:
  static constexpr double kWinPause = 2.2;   // real seconds from the win to the claim
  static constexpr double kLosePause = 1.1;  // and from the loss to its screen

  explicit RumbleMatch(GameController& match) : match_(match) {}
  RumbleMatch(const RumbleMatch&) = delete;
  RumbleMatch& operator=(const RumbleMatch&) = delete;

  void StartRumble();
  void HeadDown(const HeadLanding& landing) override;
  void DecreaseTeamsRumble(int index);
  void StartWinRumble();
  void StartLoseRumble();

 private:
  RumbleScreens& screens();
  // On the controller's object, made at the first rumble.
  PairSeparation& separation();
  // `mapsWon`: RumbleMap as the win left it, 1 to 7.
  engine::Routine WinRumble(int mapsWon);
  engine::Routine LoseRumble();

  GameController& match_;
  bool decided_ = false;  // won or lost
  engine::Handle<PairSeparation> separation_;
};
