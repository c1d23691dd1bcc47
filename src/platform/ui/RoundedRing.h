#pragma once
#include "platform/core/Math.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

// Fills a ring `thickness` wide just inside `outer` (output pixels, rounded to whole ones) with
// corners rounded to `radius` (cut down to fit), from plain rects: the straight sides, and each
// corner row by row.
void DrawRoundedRing(Renderer& renderer, Rect outer, float thickness, float radius, Color color);

}  // namespace engine::ui
