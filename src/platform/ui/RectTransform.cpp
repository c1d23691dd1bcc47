/*
 * Covers the placement work that goes through the object's Transform or WidgetFrame: reading and
 * moving the position, marking changes and finding the canvas bounds.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Object.h"
#include "platform/ui/WidgetFrame.h"

namespace engine::ui {

void RectTransform::Changed() { transform().MarkChanged(); }

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // Depth is read back and kept, as an anchored position has only x and y.
  const Vec3 p = transform().localPosition();
  transform().SetLocalPosition({position, p.z});
}

void RectTransform::SetFixed(Vec2 anchor, Vec2 size, Vec2 position) {
  SetAnchorMin(anchor);
  SetAnchorMax(anchor);
  SetSizeDelta(size);
  SetAnchoredPosition(position);
}

// Pivot and anchored position stay untouched, so a position other than zero still shifts the
// stretched widget.
void RectTransform::Stretch() {
  SetAnchorMin({0, 0});
  SetAnchorMax({1, 1});
  SetSizeDelta({0, 0});
}

Rect RectTransform::CanvasRect() const {
  const auto frame = WidgetFrame::Of(object());
  if (!frame) return {};
  return frame->CanvasBounds();
}

}  // namespace engine::ui
