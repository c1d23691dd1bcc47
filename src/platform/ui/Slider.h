#pragma once
#include "platform/core/Handle.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

// A horizontal bar showing value in [minValue, maxValue]: the fill rect's right anchor follows
// the normalised value. It starts as a display bar; when interactable, pressing or dragging
// along it sets the value, and while it has the focus left and right step the value (up and
// down move the focus on).
class Slider : public Selectable {
 public:
  UiEvent<float> onValueChanged;
  Handle<RectTransform> fillRect;
  bool wholeNumbers = false;
  // Share of the range one left or right press moves; whole numbers move at least 1.
  float moveStep = 0.1f;

  Slider() : Selectable(false) {}

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  // Where the value sits between min and max, 0 to 1 (0 when the range is empty).
  float normalizedValue() const;

  void SetRange(float minValue, float maxValue);
  void SetMaxValue(float maxValue) { SetRange(min_, maxValue); }
  // Clamped to the range, rounded when wholeNumbers.
  void SetValue(float value);
  void SetNormalizedValue(float normalized);

  void OnPointerDown(const PointerInfo& info) override;
  bool wantsDrag() const override { return interactable(); }
  void OnDrag(const PointerInfo& info) override;
  // Left and right always count as used, even at the ends, so the focus does not jump away
  // from a slider the player is still pushing.
  bool OnMove(MoveDirection direction) override;

 protected:
  void Start() override { UpdateFill(); }

 private:
  float Clamp(float v) const;
  void UpdateFill();
  void SetFromPointer(const PointerInfo& info);

  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine::ui
