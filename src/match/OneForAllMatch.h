#pragma once
#include "match/MatchMode.h"
#include "platform/time/Routine.h"

class GameController;
class OneForAllScreens;

// The camera of a one-for-all floor, fixed over the middle of the four bouts.
struct OneForAllView {
  float orthographicSize = 3.6f;
  float centreY = 1.5f;
  // The width kept in view on any screen: a window narrower than that (a phone held upright)
  // zooms out until all four bouts show.
  float showWidth = 12.8f;
};

// Four bouts side by side, one pair each: a computer fighter on the left against one of the
// player's four on the right. A bout is decided by the first of its heads to land, once; the
// floor is won the moment the bouts won reach the floor's `team`, and lost when all four are
// decided short of it or when 30 seconds of play have passed. The floor is decided once: a head
// landing in the same physics step as the deciding one counts nothing.
class OneForAllMatch : public MatchMode {
 public:
  static constexpr int kBouts = 4;
  static constexpr double kResultPause = 1.1;  // real seconds from the end to its screen

  explicit OneForAllMatch(GameController& match) : match_(match) {}
  OneForAllMatch(const OneForAllMatch&) = delete;
  OneForAllMatch& operator=(const OneForAllMatch&) = delete;

  void StartOneForAll();
  void HeadDown(const HeadLanding& landing) override;
  void IncreaseOneForAllTeam(int index);
  void DecreaseOneForAllTeam(int index);
  void StartWinOneForAll();
  void StartLoseOneForAll();
  void StartCountTimeOneForAll();
  void StopCountTimeOneForAll();

 private:
  OneForAllScreens& screens();
  // Won or lost: nothing counts any more, the clock stops and so does the pause.
  void Decide();
  // Bouts to win on the current floor.
  int Team() const;
  // Shows the time left, a second of play at a time, and loses the floor when none is left.
  engine::Routine CountTimeOneForAll();
  // The chest of `floor`, the floor won, follows.
  engine::Routine WinOneForAll(int floor);
  engine::Routine LoseOneForAll();

  GameController& match_;
  bool decided_ = false;  // won or lost
};
