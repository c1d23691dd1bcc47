#pragma once
#include "match/TwoPlayerScreens.h"
#include "match/RallyMatch.h"

// Two people on one device, one fighter each, five points to win. The rally match with the
// characters and the arena they chose; a decided rally covers the pause button.
class TwoPlayerMatch : public RallyMatch {
 public:
  using RallyMatch::RallyMatch;

  void Start2P();
  void Restart2P();

 private:
  TwoPlayerScreens& screens() override;
  int32_t& Points(bool left) override;
  void Score(bool leftScored) override;
  void CloseWayOut() override;
  void OpenWayOut() override;
  void Restart() override { Restart2P(); }
  void End(bool leftWon) override;

  engine::Routine Endgame2P();
};
