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
  Vec2 position;       // design pixels, relative to the parent part
  float rotation = 0;  // degrees
  Vec2 scale{1, 1};
};

// A named animation: tracks on the parts (paths are part names) over `duration` seconds.
struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<PropertyTrack> tracks;
};

struct SkeletonData {
  std::vector<SkeletonPart> parts;
  std::vector<SkeletonAnimationData> animations;

  const SkeletonAnimationData* FindAnimation(std::string_view name) const;

  // From {"parts": [...], "animations": [{"name", "duration", "tracks": [...]}]}. The duration
  // defaults to the last key of any track. nullopt with a reason naming the part or animation.
  static std::optional<SkeletonData> FromJson(const nlohmann::json& data, std::string& error);
};

}  // namespace engine::anim
