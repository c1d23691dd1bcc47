#include "platform/anim/PropertyTrack.h"

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace engine::anim {

std::optional<AnimatedProperty> PropertyFromName(std::string_view name) {
  if (name == "x") return AnimatedProperty::PositionX;
  if (name == "y") return AnimatedProperty::PositionY;
  if (name == "rotation") return AnimatedProperty::Rotation;
  if (name == "scaleX") return AnimatedProperty::ScaleX;
  if (name == "scaleY") return AnimatedProperty::ScaleY;
  if (name == "scale") return AnimatedProperty::Scale;
  if (name == "alpha") return AnimatedProperty::Alpha;
  return std::nullopt;
}

void PropertyTrack::Apply(Object& root, float time) const {
  if (Object* target = path.empty() ? &root : root.Find(path)) ApplyTo(*target, time);
}

void PropertyTrack::ApplyTo(Object& target, float time) const {
  const float v = curve.Evaluate(time);
  Transform& t = target.transform();
  Vec3 p = t.localPosition(), s = t.localScale();
  switch (property) {
    case AnimatedProperty::PositionX: p.x = v; t.SetLocalPosition(p); break;
    case AnimatedProperty::PositionY: p.y = v; t.SetLocalPosition(p); break;
    case AnimatedProperty::Rotation: t.SetLocalRotation(v); break;
    case AnimatedProperty::ScaleX: s.x = v; t.SetLocalScale(s); break;
    case AnimatedProperty::ScaleY: s.y = v; t.SetLocalScale(s); break;
    case AnimatedProperty::Scale: t.SetLocalScale({v, v, s.z}); break;
    case AnimatedProperty::Alpha:
      for (const auto& component : target.components())
        if (auto* graphic = dynamic_cast<ui::Graphic*>(component.get())) graphic->SetAlpha(v);
      break;
  }
}

bool PropertyTrack::FromJson(const nlohmann::json& track, PropertyTrack& out, std::string& error) {
  if (!track.is_object()) {
    error = "a track must be an object";
    return false;
  }
  out.path = track.value("path", std::string());
  const std::string property = track.value("property", std::string());
  const auto parsed = PropertyFromName(property);
  if (!parsed) {
    error = "unknown property \"" + property + "\" (x, y, rotation, scaleX, scaleY, scale, alpha)";
    return false;
  }
  out.property = *parsed;
  if (!track.contains("keys")) {
    error = "track \"" + out.path + "." + property + "\" has no keys";
    return false;
  }
  return KeyframeCurve::FromJson(track["keys"], out.curve, error);
}

}  // namespace engine::anim
