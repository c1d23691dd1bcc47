/*
 * Keeps a colour as four number curves, one per channel, that share key times and eases and are
 * sampled together. JSON keys pass through ReadKeyList into a local list, so a bad key leaves the
 * caller's curve as it was.
 */
#include "platform/anim/ColorCurve.h"

#include <nlohmann/json.hpp>

#include "platform/anim/KeyList.h"
#include "platform/core/HexColor.h"

namespace engine::anim {

ColorCurve::ColorCurve(const std::vector<ColorKey>& keys) {
  std::array<std::vector<Keyframe>, 4> channels;
  for (const ColorKey& key : keys) {
    const float values[4] = {key.value.r, key.value.g, key.value.b, key.value.a};
    for (size_t i = 0; i < channels.size(); ++i) channels[i].push_back({key.time, values[i], key.ease});
  }
  for (size_t i = 0; i < channels.size(); ++i) channels_[i] = KeyframeCurve(std::move(channels[i]));
}

Color ColorCurve::Evaluate(float time) const {
  // Nothing is clamped here: an outBack ease from 0 to 1 takes a channel to about 1.1 before it
  // settles.
  return {channels_[0].Evaluate(time), channels_[1].Evaluate(time), channels_[2].Evaluate(time),
          channels_[3].Evaluate(time)};
}

bool ColorCurve::FromJson(const nlohmann::json& keys, ColorCurve& out, std::string& error) {
  std::vector<ColorKey> parsed;
  const bool read = ReadKeyList(keys, "\"#rrggbb\"", true, [&](const JsonKey& key, std::string& reason) {
    const auto color = key.value.is_string() ? ParseHexColor(key.value.get<std::string>()) : std::nullopt;
    if (!color) {
      reason = "the colour must be \"#rrggbb\" or \"#rrggbbaa\"";
      return false;
    }
    parsed.push_back({key.time, *color, key.ease});
    return true;
  }, error);
  if (read) out = ColorCurve(parsed);
  return read;
}

}  // namespace engine::anim
