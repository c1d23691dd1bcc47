#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

// Narrows the renderer's clip rect to `rect` within the clip already in force for as long as it
// lives, then puts the previous clip back, so clipped widgets inside clipped widgets draw only
// where both allow.
class ClipScope {
 public:
  ClipScope(Renderer& renderer, Rect rect) : renderer_(renderer), previous_(renderer.clipRect()) {
    clip_ = previous_ ? previous_->Intersection(rect) : rect;
    renderer_.SetClipRect(clip_);
  }
  ~ClipScope() {
    if (previous_)
      renderer_.SetClipRect(*previous_);
    else
      renderer_.ClearClipRect();
  }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

  // Nothing drawn inside would show.
  bool empty() const { return clip_.empty(); }

 private:
  Renderer& renderer_;
  std::optional<Rect> previous_;
  Rect clip_;
};

}  // namespace engine
