#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine::ui {

// Places a widget inside its parent's rect, in design pixels with y pointing up.
//
// The anchors pick a region of the parent (normalised, (0, 0) bottom-left); the widget's size
// is that region plus sizeDelta. The pivot (normalised in the widget) is the point that sits at
// the anchors' reference point (the anchor region interpolated by the pivot) plus the anchored
// position. The anchored position IS the object's Transform local position (x, y), so moving a
// widget through its transform and through its anchors is one and the same thing; local
// rotation and local scale turn and scale the widget about its pivot.
//
// An object under a canvas without a RectTransform fills its parent (anchors 0..1, pivot at the
// centre) and is still offset, turned and scaled by its transform.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // Anchors at one point with this size: the common fixed-size widget.
  void SetFixed(Vec2 anchor, Vec2 size, Vec2 position = {});
  // Anchors at the parent's corners: the widget covers the parent, inset by sizeDelta.
  void Stretch();

  // The widget's rect in its own space (origin at the pivot) inside a parent of this size.
  Rect LocalRect(Vec2 parentSize) const {
    const float w = (anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x;
    const float h = (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
  }
  // Where the anchors put the pivot in the parent's space, given the parent's own local rect;
  // the anchored position moves it on from there.
  Vec2 AnchorPoint(const Rect& parentRect) const {
    const Vec2 reference{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                         anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {parentRect.x + reference.x * parentRect.w, parentRect.y + reference.y * parentRect.h};
  }

  // The axis-aligned bounds of the widget on its canvas, in design pixels (origin bottom-left).
  // Empty when the object is under no canvas.
  Rect CanvasRect() const;
};

}  // namespace engine::ui
