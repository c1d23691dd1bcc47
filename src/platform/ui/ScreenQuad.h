#pragma once
#include "platform/core/Math.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/WidgetFrame.h"

namespace engine::ui {

// A widget's rect as the renderer wants it: an unrotated rect in output pixels, turned by
// `angle` about `pivot` (normalised, top-left origin), and the output pixels per design pixel.
struct ScreenQuad {
  Rect dest;
  float angle = 0;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 pixelScale{1, 1};

  static ScreenQuad From(const WidgetFrame& frame, const CanvasFit& fit) {
    ScreenQuad quad;
    const Vec2 axis = frame.toCanvas.axisScale();
    quad.pixelScale = axis * fit.scale;
    const Vec2 size{frame.rect.w * quad.pixelScale.x, frame.rect.h * quad.pixelScale.y};
    const Vec2 pivotOnScreen = fit.CanvasToScreen(frame.toCanvas.Apply({0, 0}));
    quad.pivot = {frame.pivot.x, 1 - frame.pivot.y};
    quad.dest = {pivotOnScreen.x - quad.pivot.x * size.x, pivotOnScreen.y - quad.pivot.y * size.y, size.x, size.y};
    quad.angle = frame.toCanvas.angle();
    return quad;
  }
};

}  // namespace engine::ui
