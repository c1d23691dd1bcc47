#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/ui/Affine2D.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;
struct CanvasFit;

// Where one widget is: its rect in its own space (origin at the pivot) and the map from that
// space to its canvas's design pixels. Computed from the canvas down, one level at a time.
struct WidgetFrame {
  Canvas* canvas = nullptr;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  Affine2D toCanvas;

  // The frame of a canvas's own object: the fitted canvas rect centred on the origin.
  static WidgetFrame OfCanvas(Canvas& canvas, const CanvasFit& fit);
  // The frame of `child` under a parent with this frame.
  WidgetFrame Child(const Object& child) const;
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

}  // namespace engine::ui
