#pragma once
#include "match/OnlineScreens.h"
#include "match/RallyMatch.h"

// The player against a computer opponent shown as another person: the rally match on a random
// arena each rally, the opponent on the left, the player's own character on the right. A decided
// rally covers the home button (and closes the leave dialog); the player's points and wins
// advance missions.
class OnlineMatch : public RallyMatch {
 public:
  using RallyMatch::RallyMatch;

  void StartOnline();
  void RestartOnline();
  void StartWinOnline();

 private:
  OnlineScreens& screens() override;
  int32_t& Points(bool left) override;
  void Score(bool leftScored) override;
  void CloseWayOut() override;
  void OpenWayOut() override;
  void PointScored(bool leftScored) override;
  void Restart() override { RestartOnline(); }
  void End(bool leftWon) override;

  engine::Routine WinOnline();
  engine::Routine LoseOnline();
};
