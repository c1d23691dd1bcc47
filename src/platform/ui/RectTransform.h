#pragma once
#include <bit>
#include <cstdint>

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
//
// A change of any value counts as a change of the object's transform (its versions move), so
// that what caches a widget's place watches one version for both.
class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  // A value written back unchanged, bit for bit, is no change.
  void SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
  void SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
  void SetPivot(Vec2 v) { Set(pivot_, v); }
  void SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // Anchors at one point with this size: the common fixed-size widget.
  void SetFixed(Vec2 anchor, Vec2 size, Vec2 position = {});
  // Anchors at the parent's corners: the widget covers the parent, inset by sizeDelta.
  void Stretch();

  // The widget's rect in its own space (origin at the pivot) inside a parent of this size.
  Rect LocalRect(Vec2 parentSize) const {
    const float w = (anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x;
    const float h = (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
  }
  // Where the anchors put the pivot in the parent's space, given the parent's own local rect;
  // the anchored position moves it on from there.
  Vec2 AnchorPoint(const Rect& parentRect) const {
    const Vec2 reference{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {parentRect.x + reference.x * parentRect.w, parentRect.y + reference.y * parentRect.h};
  }

  // The axis-aligned bounds of the widget on its canvas, in design pixels (origin bottom-left).
  // Empty when the object is under no canvas.
  Rect CanvasRect() const;

 private:
  // Inline: lists set every row's values every frame, and they rarely change.
  void Set(Vec2& field, Vec2 value) {
    if (std::bit_cast<uint64_t>(field) == std::bit_cast<uint64_t>(value)) return;
    field = value;
    Changed();
  }
  void Changed();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace engine::ui
