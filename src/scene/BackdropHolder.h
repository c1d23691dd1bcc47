#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class SpriteRenderer;
}

// The holder of the arena backdrops, a child of the main camera; the one shown is fitted to
// the view before every frame is drawn.
//
// Each picture is scaled evenly, never stretched: as wide as the view at least, and at least
// as tall as the view of the camera's own size and scale (its framing zoom left out), so on
// the design's 16:9 screen it is exactly the view. Sideways it stays on the
// camera, so it goes wherever the follow and the shake take the view and no side is ever bare;
// a wider screen (21:9) shows more of it sideways and less of its top. Upwards it keeps standing
// on the ground, its bottom edge at `groundY` in the world, until the view's bottom climbs past
// that; a view taller than the picture (a phone held upright, a 4:3 screen) shows the sky's
// colour above it, the camera cleared with the picture's top colour. Below the pictures lies
// the arenas' earth (ArenaBuilder), so with `groundY` at or below the floor's top nothing is
// ever bare below them either.
class BackdropHolder : public engine::Component {
 public:
  struct Backdrop {
    engine::Handle<engine::SpriteRenderer> picture;  // a child of the holder
    engine::Color sky;  // the picture's colour along its top edge
  };
  std::vector<Backdrop> backdrops;
  float groundY = 0;  // world y of the pictures' bottom edge while they stand on the ground

  // After the follow, the shake and the framing, so the frame is drawn with the pictures in place.
  int updateOrder() const override { return 10; }

 protected:
  void LateUpdate() override;
};
