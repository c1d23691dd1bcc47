/*
 * Holds number keys in time order and finds the pair around a given time to blend between them.
 * Evaluate relies on the constructor's sort.
 */
#include "platform/anim/KeyframeCurve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/anim/KeyList.h"

namespace engine::anim {

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so two keys at the same time keep their given order and make a jump between their
  // values.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float KeyframeCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written so a NaN time takes the first key instead of searching past the end.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The two checks above leave a time strictly inside the range, so `next` has a key before it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  // From 10 at time 0 to 20 at time 2, linear, time 0.5 is progress 0.25 and gives 12.5.
  return span <= 0 ? b.value : a.value + (b.value - a.value) * anim::Evaluate(a.ease, (time - a.time) / span);
}

bool KeyframeCurve::FromJson(const nlohmann::json& keys, KeyframeCurve& out, std::string& error) {
  std::vector<Keyframe> parsed;
  const bool read = ReadKeyList(keys, "number", true, [&](const JsonKey& key, std::string& reason) {
    if (!key.value.is_number()) {
      reason = "the value must be a number";
      return false;
    }
    parsed.push_back({key.time, key.value.get<float>(), key.ease});
    return true;
  }, error);
  if (read) out = KeyframeCurve(std::move(parsed));
  return read;
}

}  // namespace engine::anim
