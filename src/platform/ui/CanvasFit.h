#pragma once
#include <algorithm>

#include "platform/core/Math.h"

namespace engine::ui {

// How a canvas sits in the output. Both modes scale the design rect uniformly by the smaller of
// the two output/design ratios, so nothing designed is cut off or distorted:
//   Letterbox: the canvas rect is the design rect, centred, with bars on the longer side.
//   Expand:    the canvas rect grows on the longer side to reach the output's edges (output size
//              / scale design pixels, never less than the design size), so widgets anchored to
//              an edge or a corner sit at the window's edge while centred ones keep their place.
// Canvas space has its origin bottom-left with y up; output pixels top-left, y down.
struct CanvasFit {
  enum class Mode { Letterbox, Expand };

  Vec2 size{1280, 720};  // the canvas rect, design pixels
  float scale = 1;       // output pixels per design pixel
  Vec2 offset;           // output pixels of the canvas rect's top-left corner

  static CanvasFit For(Vec2 designSize, Vec2 outputSize, Mode mode = Mode::Letterbox);

  Vec2 CanvasToScreen(Vec2 canvasPoint) const {
    return {offset.x + canvasPoint.x * scale, offset.y + (size.y - canvasPoint.y) * scale};
  }
  Vec2 ScreenToCanvas(Vec2 screenPoint) const {
    return {(screenPoint.x - offset.x) / scale, size.y - (screenPoint.y - offset.y) / scale};
  }
  // A canvas-space rect (bottom-left origin) in output pixels (top-left origin).
  Rect ScreenRect(const Rect& canvasRect) const {
    const Vec2 topLeft = CanvasToScreen({canvasRect.x, canvasRect.y + canvasRect.h});
    return {topLeft.x, topLeft.y, canvasRect.w * scale, canvasRect.h * scale};
  }
};

inline CanvasFit CanvasFit::For(Vec2 designSize, Vec2 outputSize, Mode mode) {
  CanvasFit fit;
  fit.size = designSize;
  if (designSize.x <= 0 || designSize.y <= 0 || outputSize.x <= 0 || outputSize.y <= 0) return fit;
  const float sx = outputSize.x / designSize.x, sy = outputSize.y / designSize.y;
  fit.scale = sx < sy ? sx : sy;
  if (mode == Mode::Expand) {
    // The max keeps rounding from leaving the fitted side a hair short of the design.
    fit.size = {std::max(designSize.x, outputSize.x / fit.scale), std::max(designSize.y, outputSize.y / fit.scale)};
    return fit;
  }
  fit.offset = {(outputSize.x - designSize.x * fit.scale) / 2, (outputSize.y - designSize.y * fit.scale) / 2};
  return fit;
}

}  // namespace engine::ui
