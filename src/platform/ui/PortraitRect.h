#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Where a widget sits, as its RectTransform holds it.
struct RectPlace {
  Vec2 anchorMin, anchorMax, pivot, size, pos;

  static RectPlace Of(const RectTransform& rect);
  void ApplyTo(RectTransform& rect) const;
};

// A second place for a widget while its canvas is upright (a canvas with a portrait design, in
// an output taller than wide): a stacked home, a narrower panel. The place is swapped when the
// orientation flips, not every frame, so tweens and lists that move the widget in between keep
// their say.
class PortraitRect : public Component {
 public:
  PortraitRect(RectPlace landscape, RectPlace portrait) : landscape_(landscape), portrait_(portrait) {}

  // Moves both places, and the widget with the one it is in.
  void Move(Vec2 landscape, Vec2 portrait);

  void OnEnable() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow();

  RectPlace landscape_, portrait_;
  std::optional<bool> applied_;  // the orientation last applied
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::ui
