#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/KeyframeCurve.h"
#include "platform/core/Math.h"

namespace engine::anim {

struct ColorKey {
  float time = 0;
  Color value;
  Ease ease = Ease::Linear;  // shapes the segment from this key to the next
};

// A colour over time, interpolated channel by channel (r, g, b, a) like a KeyframeCurve.
class ColorCurve {
 public:
  ColorCurve() = default;
  explicit ColorCurve(const std::vector<ColorKey>& keys);

  Color Evaluate(float time) const;
  float endTime() const { return channels_[0].endTime(); }

  // From [[time, "#rrggbb"], [time, "#rrggbbaa", "outCubic"], ...]; false with a reason in
  // `error` when the shape is wrong.
  static bool FromJson(const nlohmann::json& keys, ColorCurve& out, std::string& error);

 private:
  std::array<KeyframeCurve, 4> channels_;
};

}  // namespace engine::anim
