/*
 * Writes the value an animation track has at a given time to an object. The track's property picks
 * both the kind of keys to read and the place to write: the transform, the graphics' colour or
 * alpha, or the image's sprite. ApplyTrack first finds the target by path and then hands over to
 * ApplyTrackTo.
 */
#include "platform/ui/TrackWriter.h"

#include <cassert>
#include <string_view>
#include <variant>

#include "platform/anim/PropertyTrack.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine::ui {

namespace {

using anim::AnimatedProperty;

// The caller names the key type that belongs to the track's property; a track that pairs them
// differently trips the assert.
template <class Keys>
const Keys& KeysOf(const anim::PropertyTrack& track) {
  const Keys* keys = std::get_if<Keys>(&track.keys);
  assert(keys && "a track's keys do not fit its property");
  return *keys;
}

template <class Each>
void ForEachGraphic(Object& target, Each each) {
  target.ForEachComponent<Graphic>(each);
}

void ApplySprite(Object& target, std::string_view art) {
  Image* image = target.GetComponent<Image>();
  SpriteCache* sprites = target.scene().GetService<SpriteCache>();
  // An empty art name leaves the present sprite in place instead of clearing it.
  if (image && sprites && !art.empty()) image->SetSprite(sprites->Load(art));
}

void ApplyNumber(Object& target, AnimatedProperty property, float v) {
  Transform& t = target.transform();
  // The vectors are read whole and written back with one part changed, so tracks for X and Y can
  // run on the same object without undoing each other.
  Vec3 p = t.localPosition(), s = t.localScale();
  switch (property) {
    case AnimatedProperty::PositionX: p.x = v; t.SetLocalPosition(p); break;
    case AnimatedProperty::PositionY: p.y = v; t.SetLocalPosition(p); break;
    case AnimatedProperty::Rotation: t.SetLocalRotation(v); break;
    case AnimatedProperty::ScaleX: s.x = v; t.SetLocalScale(s); break;
    case AnimatedProperty::ScaleY: s.y = v; t.SetLocalScale(s); break;
    // Scales x and y together and leaves z as it was.
    case AnimatedProperty::Scale: t.SetLocalScale({v, v, s.z}); break;
    case AnimatedProperty::Alpha: ForEachGraphic(target, [v](Graphic& g) { g.SetAlpha(v); }); break;
    case AnimatedProperty::Color:
    case AnimatedProperty::Sprite: assert(false && "not a number property"); break;
  }
}

}  // namespace

void ApplyTrack(const anim::PropertyTrack& track, Object& root, float time) {
  if (Object* target = track.path.empty() ? &root : root.Find(track.path)) ApplyTrackTo(track, *target, time);
}

void ApplyTrackTo(const anim::PropertyTrack& track, Object& target, float time) {
  switch (track.property) {
    case AnimatedProperty::Color: {
      const Color c = KeysOf<anim::ColorCurve>(track).Evaluate(time);
      ForEachGraphic(target, [c](Graphic& g) { g.SetColor(c); });
      break;
    }
    case AnimatedProperty::Sprite: ApplySprite(target, KeysOf<anim::SpriteSteps>(track).At(time)); break;
    // The remaining properties are plain numbers and share one curve type.
    default: ApplyNumber(target, track.property, KeysOf<anim::KeyframeCurve>(track).Evaluate(time)); break;
  }
}

}  // namespace engine::ui
