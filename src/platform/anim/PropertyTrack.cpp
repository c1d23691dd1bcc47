/*
 * Turns one JSON track into a path, a property and the curve type that suits the property. The
 * name table serves both the lookup and the error text. Overlaps tells callers which properties
 * write the same value.
 */
#include "platform/anim/PropertyTrack.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/anim/NameTable.h"

namespace engine::anim {

namespace {
constexpr NamedValue<AnimatedProperty> kNames[] = {
    {"x", AnimatedProperty::PositionX},       {"y", AnimatedProperty::PositionY},
    {"rotation", AnimatedProperty::Rotation}, {"scaleX", AnimatedProperty::ScaleX},
    {"scaleY", AnimatedProperty::ScaleY},     {"scale", AnimatedProperty::Scale},
    {"alpha", AnimatedProperty::Alpha},       {"color", AnimatedProperty::Color},
    {"sprite", AnimatedProperty::Sprite},
};

// Reads into a local curve first, so `out.keys` changes its held type only after the keys were
// accepted.
template <class Keys>
bool ReadKeys(const nlohmann::json& json, PropertyTrack& out, std::string& error) {
  Keys keys;
  if (!Keys::FromJson(json, keys, error)) return false;
  out.keys = std::move(keys);
  return true;
}

}  // namespace

std::optional<AnimatedProperty> PropertyFromName(std::string_view name) { return FindName(kNames, name); }

bool Overlaps(AnimatedProperty a, AnimatedProperty b) {
  using P = AnimatedProperty;
  auto scale = [](P p) { return p == P::Scale || p == P::ScaleX || p == P::ScaleY; };
  auto alpha = [](P p) { return p == P::Alpha || p == P::Color; };
  // Scale clashes with itself and both axes, while ScaleX and ScaleY fall through to the last line
  // and do not clash with each other.
  if (a == P::Scale || b == P::Scale) return scale(a) && scale(b);
  return a == b || (alpha(a) && alpha(b));
}

float PropertyTrack::endTime() const {
  return std::visit([](const auto& k) { return k.endTime(); }, keys);
}

// Path and property are filled in before the keys are read, so after a failure `out` may be half
// written. A path or property that is present but not a string makes `value` throw instead of
// returning false.
bool PropertyTrack::FromJson(const nlohmann::json& track, PropertyTrack& out, std::string& error) {
  if (!track.is_object()) {
    error = "a track must be an object, got " + track.dump();
    return false;
  }
  out.path = track.value("path", std::string());
  const std::string property = track.value("property", std::string());
  // Path "arm" with property "x" reads as track "arm.x"; the root's own track is just "x".
  const std::string name = "track \"" + (out.path.empty() ? property : out.path + "." + property) + "\": ";
  const auto parsed = PropertyFromName(property);
  if (!parsed) {
    error = name + "unknown property \"" + property + "\" (" + ListNames(kNames) + ")";
    return false;
  }
  out.property = *parsed;
  if (!track.contains("keys")) {
    error = name + "no keys";
    return false;
  }
  const nlohmann::json& keys = track.at("keys");
  const bool read = out.property == AnimatedProperty::Color    ? ReadKeys<ColorCurve>(keys, out, error)
                    : out.property == AnimatedProperty::Sprite ? ReadKeys<SpriteSteps>(keys, out, error)
                                                               : ReadKeys<KeyframeCurve>(keys, out, error);
  if (!read) error = name + error;
  return read;
}

}  // namespace engine::anim
