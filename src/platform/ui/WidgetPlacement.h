#pragma once
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

// Where a widget sits in its parent: its rect in its own space (origin at the pivot) and the
// map from that space to the parent's. It depends only on the widget's RectTransform and
// transform and on the parent's rect. Defined here, so that it compiles into the walks down a
// tree that work it out at every widget: as calls, its steps cost more than their arithmetic.
struct WidgetPlacement {
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  Affine2D toParent;

  // For a widget placed by `rect` (nullptr: it fills its parent) and `transform` in a parent
  // whose own rect is `parentRect`.
  static WidgetPlacement Of(const RectTransform* rect, const Transform& transform, const Rect& parentRect) {
    WidgetPlacement placed;
    Vec2 pivotInParent;
    if (rect) {
      placed.rect = rect->LocalRect({parentRect.w, parentRect.h});
      placed.pivot = rect->pivot();
      pivotInParent = rect->AnchorPoint(parentRect) + transform.localPosition().xy();
    } else {
      placed.rect = {-parentRect.w / 2, -parentRect.h / 2, parentRect.w, parentRect.h};
      pivotInParent = Vec2{parentRect.x + parentRect.w / 2, parentRect.y + parentRect.h / 2} + transform.localPosition().xy();
    }
    const Vec3 s = transform.localScale();
    placed.toParent = Affine2D::TRS(pivotInParent, transform.localRotation(), {s.x, s.y});
    return placed;
  }
};

}  // namespace engine::ui
