#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/Ease.h"

namespace engine::anim {

// One key of a JSON key list: [time, value], or [time, value, "ease"] where the list allows
// easing (the ease shapes the segment that follows the key).
struct JsonKey {
  float time = 0;
  const nlohmann::json& value;
  Ease ease = Ease::Linear;
};

// Reads a non-empty list of keys, the part every kind of curve shares, and hands each key to
// `add`, which checks and keeps its value or returns false with the rule in its error.
// `valueShape` names the value in messages ("number"). False with a reason naming the key.
bool ReadKeyList(const nlohmann::json& keys, std::string_view valueShape, bool easing,
                 const std::function<bool(const JsonKey& key, std::string& error)>& add, std::string& error);

}  // namespace engine::anim
