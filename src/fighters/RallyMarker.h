#pragma once
#include "platform/core/Component.h"

// The marker over the player's own fighter ("You"): it stands out as a rally starts and fades
// away once the rally has run for showSeconds of game time, so it tells the player which
// fighter is theirs without covering the play. Game time stands still behind the ready prompt,
// so the marker stays in full until the rally begins. Every rally has a new pair, and so a new
// marker.
class RallyMarker : public engine::Component {
 public:
  float showSeconds = 2.5f;
  float fadeSeconds = 0.4f;

  // 1 while shown in full, falling to 0 over the fade.
  float alpha() const;

 protected:
  void Update() override;

 private:
  float shownFor_ = 0;  // game seconds
};
