/*
 * Computes where a widget lies on its canvas by chaining placements from the canvas down. Of
 * climbs the parents recursively to the nearest canvas, starts from OfCanvas there and applies
 * Child once per level on the way back.
 */
#include "platform/ui/WidgetFrame.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

WidgetFrame WidgetFrame::OfCanvas(Canvas& canvas, const CanvasFit& fit) {
  const Vec2 size = fit.size;
  WidgetFrame frame;
  frame.canvas = &canvas;
  frame.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
  // For an 800 by 600 canvas the rect starts at (-400, -300), and this move by (400, 300) puts
  // that corner at (0, 0).
  frame.toCanvas = Affine2D::TRS(size / 2, 0, {1, 1});
  return frame;
}

WidgetFrame WidgetFrame::Child(const Object& child) const {
  return Child(WidgetPlacement::Of(child.GetComponent<RectTransform>(), child.transform(), rect));
}

std::optional<WidgetFrame> WidgetFrame::Of(const Object& object) {
  // Tested before the parent, so a canvas nested in another starts a frame of its own.
  if (Canvas* canvas = object.GetComponent<Canvas>()) return OfCanvas(*canvas, canvas->fit());
  if (!object.parent()) return std::nullopt;
  const auto parent = Of(*object.parent());
  if (!parent) return std::nullopt;
  return parent->Child(object);
}

WidgetFrame WidgetFrame::ScaledAboutCenter(float factor) const {
  const Vec2 center{rect.x + rect.w / 2, rect.y + rect.h / 2};
  WidgetFrame scaled = *this;
  // Applied right to left: centre to origin, scale, move back. With centre x 10 and factor 2, x 15
  // becomes 20. The rect itself stays unscaled.
  scaled.toCanvas = toCanvas * Affine2D::TRS(center, 0, {factor, factor}) * Affine2D::TRS(-center, 0, {1, 1});
  return scaled;
}

Rect WidgetFrame::CanvasBounds() const {
  // All four corners are needed, since under rotation any of them may be the outermost.
  const Vec2 corners[4] = {toCanvas.Apply({rect.x, rect.y}), toCanvas.Apply({rect.x + rect.w, rect.y}),
                           toCanvas.Apply({rect.x, rect.y + rect.h}),
                           toCanvas.Apply({rect.x + rect.w, rect.y + rect.h})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 WidgetFrame::CanvasCenter() const { return toCanvas.Apply({rect.x + rect.w / 2, rect.y + rect.h / 2}); }

}  // namespace engine::ui
