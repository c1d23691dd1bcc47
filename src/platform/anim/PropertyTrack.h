#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/KeyframeCurve.h"

namespace engine {
class Object;
}

namespace engine::anim {

// What a track animates on its target object. Positions are local (design pixels under a
// canvas), rotation in degrees, scale replaces the local scale rather than multiplying it,
// alpha goes to every image and text of the target.
enum class AnimatedProperty { PositionX, PositionY, Rotation, ScaleX, ScaleY, Scale, Alpha };

std::optional<AnimatedProperty> PropertyFromName(std::string_view name);

// One animated property of one object, found by a path of names below the animated root
// ("" for the root itself).
struct PropertyTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  KeyframeCurve curve;

  // Writes the curve's value at `time` to the target under `root`; a missing one is skipped.
  void Apply(Object& root, float time) const;
  // Writes the curve's value at `time` to this object.
  void ApplyTo(Object& target, float time) const;

  // From {"path": "...", "property": "scaleX", "keys": [[t, v], ...]}.
  static bool FromJson(const nlohmann::json& track, PropertyTrack& out, std::string& error);
};

}  // namespace engine::anim
