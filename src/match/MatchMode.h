#pragma once

struct HeadLanding;

// One way to play, as the floor sees it: each mode decides in its own file whether a head's
// touch of the floor counts and for whom, and calls the controller's operations of that mode.
class MatchMode {
 public:
  virtual ~MatchMode() = default;
  // Once per new contact of a head with a floor piece, after the physics step.
  virtual void HeadDown(const HeadLanding& landing) = 0;
};
