#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/PropertyTrack.h"
#include "platform/core/Math.h"

namespace engine::anim {

// One part of a skeleton: a picture with its rest pose, optionally hung from another part.
// Parts are listed parents first; the list order is the drawing order among siblings.
struct SkeletonPart {
  std::string name;
  std::string parent;  // empty: hangs from the skeleton's root
  std::string sprite;  // art path; empty for an invisible joint
  Vec2 position;       // design pixels from the parent's pivot to this part's pivot
  float rotation = 0;  // degrees, about the pivot
  Vec2 scale{1, 1};    // about the pivot
  Vec2 pivot{0.5f, 0.5f};  // the point of the picture that turns and scales, (0, 0) bottom-left
  float alpha = 1;     // 0 hides a part until an animation shows it
};

// Pictures for some parts, by part name: one look of the same skeleton (a wooden or a golden
// chest moving alike).
struct SkeletonSkin {
  std::string name;
  std::vector<std::pair<std::string, std::string>> sprites;  // part name, art path
};

// A named animation: tracks on the parts (paths are part names) over `duration` seconds.
struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<PropertyTrack> tracks;
  std::string skin;  // put on when the animation starts; empty keeps the parts' pictures
};

struct SkeletonData {
  std::vector<SkeletonPart> parts;
  std::vector<SkeletonSkin> skins;
  std::vector<SkeletonAnimationData> animations;

  const SkeletonAnimationData* FindAnimation(std::string_view name) const;
  const SkeletonSkin* FindSkin(std::string_view name) const;

  // From {"parts": [...], "skins": {name: {part: art}}, "animations": [...]}, each animation
  // {"name", "duration", "tracks", "skin", "like"}: "like" starts from the tracks and duration
  // of an animation listed before it, and its own tracks replace those on the same part and
  // property. The duration defaults to the last key of any track. nullopt with a reason naming
  // the part, skin or animation.
  static std::optional<SkeletonData> FromJson(const nlohmann::json& data, std::string& error);
};

}  // namespace engine::anim
