#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/Ease.h"

namespace engine::anim {

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::Linear;  // shapes the segment from this key to the next
};

// Values between keys follow the ease of the earlier key; before the first and after the last
// key the curve holds the end value.
class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  // Keys are sorted by time.
  explicit KeyframeCurve(std::vector<Keyframe> keys);

  float Evaluate(float time) const;
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  bool empty() const { return keys_.empty(); }

  // From [[time, value], [time, value, "outBack"], ...]; false with a reason in `error` when
  // the shape is wrong.
  static bool FromJson(const nlohmann::json& keys, KeyframeCurve& out, std::string& error);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine::anim
