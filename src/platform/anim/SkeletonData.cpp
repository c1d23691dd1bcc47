/*
 * Reads a skeleton from JSON in one pass: parts, then skins, then animations, each checked against
 * the names read before it. The helpers throw at the first broken rule, and FromJson turns that,
 * or an error of the JSON library, into a reason and an empty result. The caller therefore gets a
 * complete skeleton or none.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

namespace engine::anim {

namespace {

// A rule broken in the data; caught once and turned into the reason FromJson reports.
struct Broken {
  std::string reason;
};

Vec2 ReadVec2(const nlohmann::json& object, const char* key, Vec2 fallback) {
  if (!object.contains(key)) return fallback;
  // `at` throws when fewer than two elements are given, and FromJson reports it; further elements
  // are ignored.
  const auto& v = object.at(key);
  return {v.at(0).get<float>(), v.at(1).get<float>()};
}

SkeletonPart ReadPart(const nlohmann::json& entry, const std::set<std::string>& earlier) {
  SkeletonPart part;
  part.name = entry.at("name").get<std::string>();
  part.parent = entry.value("parent", std::string());
  part.sprite = entry.value("sprite", std::string());
  part.position = ReadVec2(entry, "position", {});
  part.rotation = entry.value("rotation", 0.0f);
  part.scale = ReadVec2(entry, "scale", {1, 1});
  part.pivot = ReadVec2(entry, "pivot", {0.5f, 0.5f});
  part.alpha = entry.value("alpha", 1.0f);
  const std::string named = "part \"" + part.name + "\": ";
  if (part.name.empty() || part.name.find('/') != std::string::npos || earlier.count(part.name))
    throw Broken{named + "names must be unique, non-empty and without '/'"};
  // A parent must already be read, so a part cannot be its own ancestor and a single forward pass
  // meets parents before children.
  if (!part.parent.empty() && !earlier.count(part.parent))
    throw Broken{named + "parent \"" + part.parent + "\" must be listed before it"};
  // Negated so that a NaN fails too.
  if (!(part.alpha >= 0 && part.alpha <= 1)) throw Broken{named + "alpha must be from 0 to 1"};
  return part;
}

SkeletonSkin ReadSkin(const std::string& name, const nlohmann::json& sprites, const std::set<std::string>& parts) {
  SkeletonSkin skin{name, {}};
  if (!sprites.is_object()) throw Broken{"skin \"" + name + "\": must map part names to art paths"};
  for (auto it = sprites.begin(); it != sprites.end(); ++it) {
    if (!parts.count(it.key())) throw Broken{"skin \"" + name + "\": no part named \"" + it.key() + "\""};
    const std::string art = it->get<std::string>();
    if (art.empty()) throw Broken{"skin \"" + name + "\": part \"" + it.key() + "\" needs an art path"};
    skin.sprites.emplace_back(it.key(), art);
  }
  return skin;
}

// An own track replaces what the animation it is like did to the same part and property.
void AddTrack(SkeletonAnimationData& animation, PropertyTrack track) {
  // An own scaleX track on "arm" removes a copied scale track on "arm", but leaves a copied
  // scaleY. Of two overlapping own tracks, the later one wins in the same way.
  std::erase_if(animation.tracks, [&](const PropertyTrack& copied) {
    return copied.path == track.path && Overlaps(copied.property, track.property);
  });
  animation.tracks.push_back(std::move(track));
}

SkeletonAnimationData ReadAnimation(const nlohmann::json& entry, const SkeletonData& skeleton,
                                    const std::set<std::string>& parts) {
  SkeletonAnimationData animation;
  animation.name = entry.at("name").get<std::string>();
  const std::string named = "animation \"" + animation.name + "\": ";
  if (animation.name.empty() || skeleton.FindAnimation(animation.name))
    throw Broken{named + "names must be unique and non-empty"};
  if (entry.contains("like")) {
    const std::string like = entry.at("like").get<std::string>();
    // The animation being read is not in the list yet, so it cannot be like itself.
    const SkeletonAnimationData* model = skeleton.FindAnimation(like);
    if (!model) throw Broken{named + "is like \"" + like + "\", which must be listed before it"};
    animation.tracks = model->tracks;
    animation.duration = model->duration;
  }
  // Unlike tracks and duration, the skin is not taken from the model; without an entry it stays
  // empty.
  animation.skin = entry.value("skin", std::string());
  if (!animation.skin.empty() && !skeleton.FindSkin(animation.skin))
    throw Broken{named + "no skin named \"" + animation.skin + "\""};
  for (const auto& track : entry.value("tracks", nlohmann::json::array())) {
    PropertyTrack parsed;
    std::string error;
    if (!PropertyTrack::FromJson(track, parsed, error)) throw Broken{named + error};
    // Part names are never empty, so a track without a path is refused here.
    if (!parts.count(parsed.path)) throw Broken{named + "no part named \"" + parsed.path + "\""};
    // Starts from the model's duration: with 1 second copied, an own track ending at 0.5 leaves 1,
    // and one ending at 1.5 makes it 1.5.
    animation.duration = std::max(animation.duration, parsed.endTime());
    AddTrack(animation, std::move(parsed));
  }
  // A stated duration wins over the computed one, even when it is shorter than the tracks.
  animation.duration = entry.value("duration", animation.duration);
  if (!(animation.duration >= 0)) throw Broken{named + "duration must not be negative"};
  return animation;
}

}  // namespace

// The pointer leads into `animations`, so adding to that list can invalidate it.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (const SkeletonAnimationData& animation : animations)
    if (animation.name == name) return &animation;
  return nullptr;
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const {
  for (const SkeletonSkin& skin : skins)
    if (skin.name == name) return &skin;
  return nullptr;
}

std::optional<SkeletonData> SkeletonData::FromJson(const nlohmann::json& data, std::string& error) {
  SkeletonData skeleton;
  try {
    std::set<std::string> names;
    for (const auto& entry : data.at("parts")) {
      skeleton.parts.push_back(ReadPart(entry, names));
      // Added after the part was read, so the part is checked against earlier names and not its
      // own.
      names.insert(skeleton.parts.back().name);
    }
    // `value` returns a copy, which needs a name here to outlive the iterators of the loop.
    const nlohmann::json skins = data.value("skins", nlohmann::json::object());
    for (auto it = skins.begin(); it != skins.end(); ++it) skeleton.skins.push_back(ReadSkin(it.key(), *it, names));
    for (const auto& entry : data.value("animations", nlohmann::json::array()))
      skeleton.animations.push_back(ReadAnimation(entry, skeleton, names));
  } catch (const Broken& broken) {
    error = broken.reason;
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // A missing "parts" list or a value of the wrong type ends up here.
    error = std::string("skeleton data: ") + e.what();
    return std::nullopt;
  }
  return skeleton;
}

}  // namespace engine::anim
