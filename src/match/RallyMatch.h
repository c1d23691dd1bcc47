#pragma once
#include <cstdint>
#include <optional>

#include "match/MatchMode.h"
#include "platform/core/Math.h"
#include "platform/time/Routine.h"

class GameController;
class PlayObject;
class RallyScreens;

// The match of two-player and online: rallies to five points, one pair at a time. The first head
// down decides a rally for the other side; the point lights a star, plays its moment on the
// screens (PointMoment), covers the way out of the
// match and freezes it; 2.2 s of real time later the next rally stands behind the ready prompt,
// and the fifth point ends the match instead. Each mode says what is its own below.
class RallyMatch : public MatchMode {
 public:
  static constexpr double kRallyPause = 2.2;   // real seconds between a point and the next rally
  static constexpr double kResultPause = 1.1;  // real seconds between the last point and the result

  explicit RallyMatch(GameController& match) : match_(match) {}
  RallyMatch(const RallyMatch&) = delete;
  RallyMatch& operator=(const RallyMatch&) = delete;

  void HeadDown(const HeadLanding& landing) override;
  // The point of one side, counted, shown and frozen; then the next rally or the end.
  void ScorePoint(bool leftScored);

 protected:
  struct Rally {
    int map;
    int leftCharacter, rightCharacter;
    bool leftHuman;   // the right fighter is always steered by a person
    bool showMarker;  // the pair's marker over the player's fighter
  };
  // A new rally: its flags cleared, a random variant of `map` shown, a new pair in place of the
  // last one, followed by the camera, skinned and driven, and the ready prompt over it.
  PlayObject& NewRally(const Rally& rally);

  GameController& match_;

 private:
  virtual RallyScreens& screens() = 0;
  virtual int32_t& Points(bool left) = 0;
  // The controller's operation that scores for this side (IncreaseLeftScore2P and the others).
  virtual void Score(bool leftScored) = 0;
  // While a rally stands decided, the way out of the match is covered; a new rally opens it.
  virtual void CloseWayOut() = 0;
  virtual void OpenWayOut() = 0;
  // What else a point means (the mission events of a mode).
  virtual void PointScored(bool /*leftScored*/) {}
  virtual void Restart() = 0;
  virtual void End(bool leftWon) = 0;

  engine::Routine WaitRestart();

  std::optional<engine::Vec2> landing_;  // the deciding head's, from HeadDown to its point
};
