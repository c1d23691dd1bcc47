/*
 * Looks up which art path shows at a given time. Keys are parsed into a local list, sorted on
 * construction, then binary-searched by At.
 */
#include "platform/anim/SpriteSteps.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/anim/KeyList.h"

namespace engine::anim {

SpriteSteps::SpriteSteps(std::vector<SpriteKey> keys) : keys_(std::move(keys)) {
  // Stable, so among keys sharing a time the one listed last shows from then on.
  std::stable_sort(keys_.begin(), keys_.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
}

std::string_view SpriteSteps::At(float time) const {
  if (keys_.empty()) return {};
  // Written so a NaN time takes the first key instead of the last.
  if (!(time >= keys_.front().time)) return keys_.front().art;
  // The check above rules out begin(), so stepping back is valid: with keys at 0, 1 and 2, time 1
  // finds the key at 2 and returns the one at 1.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const SpriteKey& k) { return t < k.time; });
  return (next - 1)->art;
}

bool SpriteSteps::FromJson(const nlohmann::json& keys, SpriteSteps& out, std::string& error) {
  std::vector<SpriteKey> parsed;
  const bool read = ReadKeyList(keys, "\"art path\"", false, [&](const JsonKey& key, std::string& reason) {
    if (!key.value.is_string() || key.value.get<std::string>().empty()) {
      reason = "the art path must be a non-empty string";
      return false;
    }
    parsed.push_back({key.time, key.value.get<std::string>()});
    return true;
  }, error);
  // A failed read leaves out untouched.
  if (read) out = SpriteSteps(std::move(parsed));
  return read;
}

}  // namespace engine::anim
