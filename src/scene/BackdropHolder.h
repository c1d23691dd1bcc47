#pragma once
#include "platform/core/Component.h"

// The holder of the arena backdrops, a child of the main camera. Sideways it stays on the
// camera, so the pictures (exactly as wide as the view, see MultiScreen) go wherever the follow
// and the shake take the view and no side is ever bare. Upwards it keeps the pictures standing
// on the ground, their bottom edge at `groundY` in the world, as long as their top still
// reaches the view's top; a camera higher than that carries them up with its top edge. Below
// the pictures lies the arenas' earth (ArenaBuilder), so with `groundY` at or below the floor's
// top nothing is ever bare below them either. The pictures are the design's visible height tall
// (MultiScreen::kDesignVisibleHeight) at the holder's scale.
class BackdropHolder : public engine::Component {
 public:
  float groundY = 0;  // world y of the pictures' bottom edge while they stand on the ground

  // After the follow, the shake and the fitting, so the frame is drawn with the pictures in place.
  int updateOrder() const override { return 10; }

 protected:
  void LateUpdate() override;
};
