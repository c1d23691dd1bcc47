/*
 * Switches a widget between two stored placements as its canvas turns upright or back. Follow
 * writes the RectTransform only when the orientation differs from applied_, and Move shifts both
 * placements and clears applied_ to force a write.
 */
#include "platform/ui/PortraitRect.h"

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

RectPlace RectPlace::Of(const RectTransform& rect) {
  return {rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.sizeDelta(), rect.anchoredPosition()};
}

void RectPlace::ApplyTo(RectTransform& rect) const {
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(pos);
}

void PortraitRect::Move(Vec2 landscape, Vec2 portrait) {
  landscape_.pos = landscape_.pos + landscape;
  portrait_.pos = portrait_.pos + portrait;
  applied_.reset();
  Follow();
}

void PortraitRect::Follow() {
  if (!canvas_)
    for (Object* o = &object(); o && !canvas_; o = o->parent()) canvas_ = o->GetComponent<Canvas>();
  const bool portrait = canvas_ && canvas_->portrait();
  // An empty applied_ equals neither true nor false, so the first call and the one after Move get
  // past this check.
  if (applied_ == portrait) return;
  auto* rect = object().GetComponent<RectTransform>();
  if (!rect) return;
  (portrait ? portrait_ : landscape_).ApplyTo(*rect);
  applied_ = portrait;
}

}  // namespace engine::ui
