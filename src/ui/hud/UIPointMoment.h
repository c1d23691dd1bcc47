#pragma once
#include <string>

#include "match/RallyScreens.h"
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

// The moment of a point, played on real time over the frozen match of any rally mode: a
// callout in the scorer's colour ("POINT!", or a larger "MATCH!" on the match point) popping in
// over a glow, and a short punch of the camera toward the head that came down. It holds for
// holdSeconds, fades and hides itself, well before the next rally's prompt; the match's
// timings, scores and random draws are none of its business (it draws nothing at random).
//
// The callouts are two texts, one per side, each with its side's colour in the screen file:
// `leftTxt` for the left side's points, `rightTxt` for the right's.
class UIPointMoment : public ControlUI {
 public:
  engine::Handle<engine::ui::Text> leftTxt, rightTxt;
  engine::Handle<engine::Object> glow;
  std::string pointWord = "POINT!", matchWord = "MATCH!";
  float holdSeconds = 1.4f;   // real seconds the callout stands before it fades
  float matchScale = 1.3f;    // the match point's callout, this much larger
  float punchReach = 0.25f;   // the share of the way the camera lunges toward the head
  float punchZoom = 0.12f;    // and how much closer it zooms, easing back over punchSeconds
  float punchSeconds = 0.45f;

  static constexpr float kFadeSeconds = 0.25f;

  void Play(const PointMoment& moment);
  // Nothing shows until a point plays.
  void UpdateInformation() override;

  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  engine::Routine FadeAway();
};
