/*
 * Turns pointer positions, left and right presses and direct calls into one number, and shows it
 * by stretching the fill rect. Pointer input becomes a share of the bar's width and a press
 * becomes a step. Both end in SetValue, which limits the value, redraws the fill and only then
 * tells the listeners.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFrame.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
  // The range may run backwards, while std::clamp needs its lower bound first.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  // A backwards range still works: min 10, max 0 and value 3 give -7 / -10 = 0.7.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetRange(float minValue, float maxValue) {
  min_ = minValue;
  max_ = maxValue;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  const float clamped = Clamp(value);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Redrawn even when the value stays the same, since SetRange may have moved the ends around it.
  UpdateFill();
  if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f)); }

void Slider::UpdateFill() {
  if (RectTransform* fill = fillRect.get()) {
    fill->SetAnchorMin({0, fill->anchorMin().y});
    fill->SetAnchorMax({normalizedValue(), fill->anchorMax().y});
  }
}

void Slider::SetFromPointer(const PointerInfo& info) {
  if (!interactable()) return;
  const auto frame = WidgetFrame::Of(object());
  if (!frame || frame->rect.w <= 0) return;
  const auto local = frame->CanvasToLocal(info.canvas);
  if (!local) return;
  SetNormalizedValue((local->x - frame->rect.x) / frame->rect.w);
}

void Slider::OnPointerDown(const PointerInfo& info) { SetFromPointer(info); }
void Slider::OnDrag(const PointerInfo& info) { SetFromPointer(info); }

bool Slider::OnMove(MoveDirection direction) {
  if (direction != MoveDirection::Left && direction != MoveDirection::Right) return false;
  float step = std::fabs(max_ - min_) * moveStep;
  // Over 0 to 3 a share of 0.1 gives 0.3, which rounds to 0 and would never move; it becomes 1.
  if (wholeNumbers) step = std::max(1.0f, std::round(step));
  // Right goes towards max (the fill grows), whichever way round min and max are.
  const float sign = (direction == MoveDirection::Right) == (max_ >= min_) ? 1.0f : -1.0f;
  SetValue(value_ + sign * step);
  return true;
}

}  // namespace engine::ui
