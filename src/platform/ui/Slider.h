#pragma once
#include "platform/core/Handle.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

// A horizontal bar showing value in [minValue, maxValue]: the fill rect's right anchor follows
// the normalised value. When interactable, pressing or dragging along it sets the value.
class Slider : public PointerHandler {
 public:
  UiEvent<float> onValueChanged;
  Handle<RectTransform> fillRect;
  bool wholeNumbers = false;
  bool interactable = false;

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
  bool wantsDrag() const override { return interactable; }
  void OnDrag(const PointerInfo& info) override;

 protected:
  void Start() override { UpdateFill(); }

 private:
  float Clamp(float v) const;
  void UpdateFill();
  void SetFromPointer(const PointerInfo& info);

  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine::ui
