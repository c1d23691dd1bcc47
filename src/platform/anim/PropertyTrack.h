#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/ColorCurve.h"
#include "platform/anim/KeyframeCurve.h"
#include "platform/anim/SpriteSteps.h"

namespace engine::anim {

// What a track animates on its target object. Positions are local (design pixels under a
// canvas), rotation in degrees, scale replaces the local scale rather than multiplying it,
// alpha and colour go to every image and text of the target, sprite swaps the art of the
// target's image.
enum class AnimatedProperty { PositionX, PositionY, Rotation, ScaleX, ScaleY, Scale, Alpha, Color, Sprite };

// By the names content uses: "x", "y", "rotation", "scaleX", "scaleY", "scale", "alpha",
// "color", "sprite".
std::optional<AnimatedProperty> PropertyFromName(std::string_view name);
// Whether animating both would write the same value twice (scale and scaleX, colour and alpha).
bool Overlaps(AnimatedProperty a, AnimatedProperty b);

// One animated property of one object, found by a path of names below the animated root
// ("" for the root itself). The widgets play tracks (ui/TrackWriter.h); this is the data.
struct PropertyTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  // A KeyframeCurve for the number properties, a ColorCurve for Color, SpriteSteps for Sprite.
  std::variant<KeyframeCurve, ColorCurve, SpriteSteps> keys;

  float endTime() const;

  // From {"path": "...", "property": "scaleX", "keys": [[t, v], [t, v, "outBack"], ...]};
  // colour keys are [t, "#rrggbb"] or [t, "#rrggbbaa"] (easing allowed), sprite keys
  // [t, "art/path.svg"]. False with a reason naming the track and the rule.
  static bool FromJson(const nlohmann::json& track, PropertyTrack& out, std::string& error);
};

}  // namespace engine::anim
