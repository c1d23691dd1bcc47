#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

namespace engine::anim {

namespace {
Vec2 ReadVec2(const nlohmann::json& object, const char* key, Vec2 fallback) {
  if (!object.contains(key)) return fallback;
  const auto& v = object.at(key);
  return {v.at(0).get<float>(), v.at(1).get<float>()};
}
}  // namespace

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (const SkeletonAnimationData& animation : animations)
    if (animation.name == name) return &animation;
  return nullptr;
}

std::optional<SkeletonData> SkeletonData::FromJson(const nlohmann::json& data, std::string& error) {
  SkeletonData skeleton;
  try {
    std::set<std::string> names;
    for (const auto& entry : data.at("parts")) {
      SkeletonPart part;
      part.name = entry.at("name").get<std::string>();
      part.parent = entry.value("parent", std::string());
      part.sprite = entry.value("sprite", std::string());
      part.position = ReadVec2(entry, "position", {});
      part.rotation = entry.value("rotation", 0.0f);
      part.scale = ReadVec2(entry, "scale", {1, 1});
      if (part.name.empty() || part.name.find('/') != std::string::npos || names.count(part.name)) {
        error = "part \"" + part.name + "\": names must be unique, non-empty and without '/'";
        return std::nullopt;
      }
      if (!part.parent.empty() && !names.count(part.parent)) {
        error = "part \"" + part.name + "\": parent \"" + part.parent + "\" must be listed before it";
        return std::nullopt;
      }
      names.insert(part.name);
      skeleton.parts.push_back(std::move(part));
    }
    for (const auto& entry : data.value("animations", nlohmann::json::array())) {
      SkeletonAnimationData animation;
      animation.name = entry.at("name").get<std::string>();
      for (const auto& track : entry.value("tracks", nlohmann::json::array())) {
        PropertyTrack parsed;
        if (!PropertyTrack::FromJson(track, parsed, error)) {
          error = "animation \"" + animation.name + "\": " + error;
          return std::nullopt;
        }
        if (!names.count(parsed.path)) {
          error = "animation \"" + animation.name + "\": no part named \"" + parsed.path + "\"";
          return std::nullopt;
        }
        animation.duration = std::max(animation.duration, parsed.endTime());
        animation.tracks.push_back(std::move(parsed));
      }
      animation.duration = entry.value("duration", animation.duration);
      skeleton.animations.push_back(std::move(animation));
    }
  } catch (const nlohmann::json::exception& e) {
    error = std::string("skeleton data: ") + e.what();
    return std::nullopt;
  }
  return skeleton;
}

}  // namespace engine::anim
