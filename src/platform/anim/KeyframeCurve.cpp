#include "platform/anim/KeyframeCurve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine::anim {

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float KeyframeCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written so a NaN time takes the first key instead of searching past the end.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
}

bool KeyframeCurve::FromJson(const nlohmann::json& keys, KeyframeCurve& out, std::string& error) {
  if (!keys.is_array() || keys.empty()) {
    error = "keys must be a non-empty list of [time, value] pairs";
    return false;
  }
  std::vector<Keyframe> parsed;
  for (const auto& key : keys) {
    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
      error = "each key must be [time, value] with two numbers, got " + key.dump();
      return false;
    }
    parsed.push_back({key[0].get<float>(), key[1].get<float>()});
  }
  out = KeyframeCurve(std::move(parsed));
  return true;
}

}  // namespace engine::anim
