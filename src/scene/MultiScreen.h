#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Object;
}  // namespace engine
namespace engine::ui {
class Canvas;
}

// Fits the layout, laid out at one design resolution, to the device's screen, shortly after
// start-up (full screen first, on the player's platform) and again whenever a desktop window
// changes size.
//
// The numbers are those of the classic fit: rx and ry (screen over design, per axis), f =
// min / max and scaleSize (the camera's visible height over the design's 7.2 units). How they
// are applied to the menus is the canvas's job: the scaler is the menus' canvas, put in its
// Expand fit, which scales the menus uniformly by min(rx, ry) (the (rx, ry) stretch times the
// (f, 1) or (1, f) counter-scale) while letting widgets anchored to an edge reach the real
// screen's edge. Menu roots listed in `menus` still get the counter-scale, for roots that are
// not under such a canvas; the game's scene lists none. A new orthographic size (the
// one-for-all camera) is followed like a new screen size.
//
// The classic fit also stretched the arena backgrounds sideways to the camera's width, which
// distorts their art off 16:9. The game scales them evenly instead, every frame, with the view
// they fill (BackdropHolder); the match camera keeps the arena in view (CameraFollow's frame).
// The scene builder sets every field before the object wakes.
class MultiScreen : public engine::Component {
 public:
  engine::Handle<engine::ui::Canvas> scaler;
  std::vector<engine::Handle<engine::Object>> menus;
  engine::Vec2 screenSize{1280, 720};
  float baseCamSize = 3.6f;
  float scaleSize = 1;
  engine::Handle<engine::Object> UICamera;  // what draws the menus: kept across scene loads

  // What the last fitting computed.
  engine::Vec2 scalerScale{1, 1};
  float f = 1;

  static constexpr double kFirstFitDelay = 0.11;  // game seconds after start-up
  static constexpr float kDesignVisibleHeight = 7.2f;

  engine::Routine After();
  // One fitting for the main camera's current pixel size and orthographic size.
  void Fit();

 protected:
  void Awake() override;
  void Start() override;
  // Refits when the screen (a desktop window) or the main camera's size changed since the last fitting.
  void LateUpdate() override;

 private:
  engine::Vec2 fittedPixels_;
  float fittedSize_ = 0;
  bool fitted_ = false;
};
