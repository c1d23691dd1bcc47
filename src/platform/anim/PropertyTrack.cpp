#include "platform/anim/PropertyTrack.h"

#include <cassert>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/anim/NameTable.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine::anim {

namespace {
constexpr NamedValue<AnimatedProperty> kNames[] = {
    {"x", AnimatedProperty::PositionX},       {"y", AnimatedProperty::PositionY},
    {"rotation", AnimatedProperty::Rotation}, {"scaleX", AnimatedProperty::ScaleX},
    {"scaleY", AnimatedProperty::ScaleY},     {"scale", AnimatedProperty::Scale},
    {"alpha", AnimatedProperty::Alpha},       {"color", AnimatedProperty::Color},
    {"sprite", AnimatedProperty::Sprite},
};

template <class Keys>
const Keys& KeysOf(const PropertyTrack& track) {
  const Keys* keys = std::get_if<Keys>(&track.keys);
  assert(keys && "a track's keys do not fit its property");
  return *keys;
}

template <class Keys>
bool ReadKeys(const nlohmann::json& json, PropertyTrack& out, std::string& error) {
  Keys keys;
  if (!Keys::FromJson(json, keys, error)) return false;
  out.keys = std::move(keys);
  return true;
}

template <class Each>
void ForEachGraphic(Object& target, Each each) {
  target.ForEachComponent<ui::Graphic>(each);
}

void ApplySprite(Object& target, std::string_view art) {
  ui::Image* image = target.GetComponent<ui::Image>();
  SpriteCache* sprites = target.scene().GetService<SpriteCache>();
  if (image && sprites && !art.empty()) image->SetSprite(sprites->Load(art));
}

void ApplyNumber(Object& target, AnimatedProperty property, float v) {
  Transform& t = target.transform();
  Vec3 p = t.localPosition(), s = t.localScale();
  switch (property) {
    case AnimatedProperty::PositionX: p.x = v; t.SetLocalPosition(p); break;
    case AnimatedProperty::PositionY: p.y = v; t.SetLocalPosition(p); break;
    case AnimatedProperty::Rotation: t.SetLocalRotation(v); break;
    case AnimatedProperty::ScaleX: s.x = v; t.SetLocalScale(s); break;
    case AnimatedProperty::ScaleY: s.y = v; t.SetLocalScale(s); break;
    case AnimatedProperty::Scale: t.SetLocalScale({v, v, s.z}); break;
    case AnimatedProperty::Alpha: ForEachGraphic(target, [v](ui::Graphic& g) { g.SetAlpha(v); }); break;
    case AnimatedProperty::Color:
    case AnimatedProperty::Sprite: assert(false && "not a number property"); break;
  }
}
}  // namespace

std::optional<AnimatedProperty> PropertyFromName(std::string_view name) { return FindName(kNames, name); }

bool Overlaps(AnimatedProperty a, AnimatedProperty b) {
  using P = AnimatedProperty;
  auto scale = [](P p) { return p == P::Scale || p == P::ScaleX || p == P::ScaleY; };
  auto alpha = [](P p) { return p == P::Alpha || p == P::Color; };
  if (a == P::Scale || b == P::Scale) return scale(a) && scale(b);
  return a == b || (alpha(a) && alpha(b));
}

float PropertyTrack::endTime() const {
  return std::visit([](const auto& k) { return k.endTime(); }, keys);
}

void PropertyTrack::Apply(Object& root, float time) const {
  if (Object* target = path.empty() ? &root : root.Find(path)) ApplyTo(*target, time);
}

void PropertyTrack::ApplyTo(Object& target, float time) const {
  switch (property) {
    case AnimatedProperty::Color: {
      const engine::Color c = KeysOf<ColorCurve>(*this).Evaluate(time);
      ForEachGraphic(target, [c](ui::Graphic& g) { g.SetColor(c); });
      break;
    }
    case AnimatedProperty::Sprite: ApplySprite(target, KeysOf<SpriteSteps>(*this).At(time)); break;
    default: ApplyNumber(target, property, KeysOf<KeyframeCurve>(*this).Evaluate(time)); break;
  }
}

bool PropertyTrack::FromJson(const nlohmann::json& track, PropertyTrack& out, std::string& error) {
  if (!track.is_object()) {
    error = "a track must be an object, got " + track.dump();
    return false;
  }
  out.path = track.value("path", std::string());
  const std::string property = track.value("property", std::string());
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
