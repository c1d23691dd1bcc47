#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/WidgetPlacement.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;
struct CanvasFit;

// Where one widget is: its rect in its own space (origin at the pivot) and the map from that
// space to its canvas's design pixels. Computed from the canvas down, one level at a time. The
// steps a walk down a tree takes at every widget are defined in this header, so that they
// compile into the walk.
struct WidgetFrame {
  Canvas* canvas = nullptr;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  Affine2D toCanvas;

  // The frame of a canvas's own object: the fitted canvas rect centred on the origin.
  static WidgetFrame OfCanvas(Canvas& canvas, const CanvasFit& fit);
  // The frame of `child` under a parent with this frame.
  WidgetFrame Child(const Object& child) const;
  // The frame of a child placed so in this widget.
  WidgetFrame Child(const WidgetPlacement& placed) const {
    return {canvas, placed.rect, placed.pivot, toCanvas * placed.toParent};
  }
  // Walks up to the nearest canvas; nullopt when there is none.
  static std::optional<WidgetFrame> Of(const Object& object);

  // The same widget scaled by `factor` about the centre of its rect (its children with it).
  WidgetFrame ScaledAboutCenter(float factor) const;

  Rect CanvasBounds() const;
  // A canvas point (design pixels) in this widget's own space; nullopt when it is scaled to 0.
  std::optional<Vec2> CanvasToLocal(Vec2 canvasPoint) const;
  bool ContainsCanvasPoint(Vec2 canvasPoint) const;
  Vec2 CanvasCenter() const;
};

inline std::optional<Vec2> WidgetFrame::CanvasToLocal(Vec2 canvasPoint) const {
  // Upright, unscaled widgets are only moved: the inverse is the opposite move, to the bit,
  // without the division that took a third of a hit test.
  if (toCanvas.IsTranslation()) return Vec2{canvasPoint.x - toCanvas.tx, canvasPoint.y - toCanvas.ty};
  Affine2D inverse;
  if (!toCanvas.Invert(inverse)) return std::nullopt;
  return inverse.Apply(canvasPoint);
}

inline bool WidgetFrame::ContainsCanvasPoint(Vec2 canvasPoint) const {
  const auto local = CanvasToLocal(canvasPoint);
  if (!local) return false;
  // All four sides at once (& rather than &&): a hit test's widgets pass and fail them in no
  // order a branch predictor could learn.
  return (local->x >= rect.x) & (local->x <= rect.x + rect.w) & (local->y >= rect.y) & (local->y <= rect.y + rect.h);
}

}  // namespace engine::ui
