#pragma once
#include "platform/core/Math.h"

namespace engine::ui {

// How a canvas's design rect sits in the output: one uniform scale, centred (bars on the
// longer side). Canvas space has its origin bottom-left with y up; output pixels top-left, y down.
struct CanvasFit {
  Vec2 designSize{1280, 720};
  float scale = 1;
  Vec2 offset;  // output pixels of the design rect's top-left corner

  static CanvasFit For(Vec2 designSize, Vec2 outputSize);

  Vec2 CanvasToScreen(Vec2 canvasPoint) const {
    return {offset.x + canvasPoint.x * scale, offset.y + (designSize.y - canvasPoint.y) * scale};
  }
  Vec2 ScreenToCanvas(Vec2 screenPoint) const {
    return {(screenPoint.x - offset.x) / scale, designSize.y - (screenPoint.y - offset.y) / scale};
  }
};

inline CanvasFit CanvasFit::For(Vec2 designSize, Vec2 outputSize) {
  CanvasFit fit;
  fit.designSize = designSize;
  if (designSize.x <= 0 || designSize.y <= 0 || outputSize.x <= 0 || outputSize.y <= 0) return fit;
  const float sx = outputSize.x / designSize.x, sy = outputSize.y / designSize.y;
  fit.scale = sx < sy ? sx : sy;
  fit.offset = {(outputSize.x - designSize.x * fit.scale) / 2, (outputSize.y - designSize.y * fit.scale) / 2};
  return fit;
}

}  // namespace engine::ui
