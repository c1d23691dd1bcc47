/*
 * Checks the shape of a JSON key list and resolves ease names, leaving the value itself to the
 * caller's callback. Reading stops at the first bad key.
 */
#include "platform/anim/KeyList.h"

#include <nlohmann/json.hpp>

namespace engine::anim {

bool ReadKeyList(const nlohmann::json& keys, std::string_view valueShape, bool easing,
                 const std::function<bool(const JsonKey& key, std::string& error)>& add, std::string& error) {
  const std::string shape = "[time, " + std::string(valueShape) + "]" +
                            (easing ? " or [time, " + std::string(valueShape) + ", \"ease\"]" : "");
  if (!keys.is_array() || keys.empty()) {
    error = "keys must be a non-empty list of " + shape;
    return false;
  }
  for (const auto& key : keys) {
    const size_t most = easing ? 3 : 2;
    // The size test comes before key[0] is read, so an empty key is reported instead of indexed.
    if (!key.is_array() || key.size() < 2 || key.size() > most || !key[0].is_number()) {
      error = "key " + key.dump() + ": each key must be " + shape;
      return false;
    }
    Ease ease = Ease::Linear;
    if (key.size() == 3) {
      const auto named = key[2].is_string() ? EaseFromName(key[2].get<std::string>()) : std::nullopt;
      if (!named) {
        error = "key " + key.dump() + ": unknown ease " + key[2].dump() + " (" + EaseNames() + ")";
        return false;
      }
      ease = *named;
    }
    std::string reason;
    // Earlier keys have already reached `add` when a later one fails, so callers collect into a
    // local list. The value is a reference into `keys`.
    if (!add(JsonKey{key[0].get<float>(), key[1], ease}, reason)) {
      error = "key " + key.dump() + ": " + reason;
      return false;
    }
  }
  return true;
}

}  // namespace engine::anim
