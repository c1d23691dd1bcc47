/*
 * Builds animation tracks for common interface moves and starts them on the object's TweenRunner.
 * Each public call describes its move as tracks keyed from 0 to 1 and passes them to Start, which
 * returns a handle made from the runner and the new tween's id.
 */
#include "platform/ui/Tween.h"

#include "platform/core/Object.h"

namespace engine::ui {

namespace {
// Tween tracks run from 0 to 1; the runner stretches them over the tween's seconds.
anim::PropertyTrack Between(anim::AnimatedProperty property, float from, float to, anim::Ease ease) {
  // The path stays empty because the runner applies its tracks to its own object.
  return {"", property, anim::KeyframeCurve({{0, from, ease}, {1, to}})};
}
}  // namespace

TweenHandle Tween::Start(Object& object, std::vector<anim::PropertyTrack> tracks, float seconds,
                         TweenOptions options) {
  // The object's existing runner is reused, because a runner looks for tweens to replace only in
  // its own list.
  TweenRunner* runner = object.GetComponent<TweenRunner>();
  if (!runner) runner = &object.AddComponent<TweenRunner>();
  return TweenHandle(*runner, runner->Start(std::move(tracks), seconds, std::move(options)));
}

TweenHandle Tween::Scale(Object& object, float from, float to, float seconds, anim::Ease ease, TweenOptions options) {
  // The two-axis form makes separate ScaleX and ScaleY tracks, so a uniform scale is not written
  // through the Scale property.
  return Scale(object, Vec2(from, from), Vec2(to, to), seconds, ease, std::move(options));
}

TweenHandle Tween::Scale(Object& object, Vec2 from, Vec2 to, float seconds, anim::Ease ease, TweenOptions options) {
  using P = anim::AnimatedProperty;
  return Start(object, {Between(P::ScaleX, from.x, to.x, ease), Between(P::ScaleY, from.y, to.y, ease)},
               seconds, std::move(options));
}

TweenHandle Tween::MoveTo(Object& object, Vec2 localPosition, float seconds, anim::Ease ease, TweenOptions options) {
  using P = anim::AnimatedProperty;
  // The start is read once, here; moving the object later does not shift the path. Only x and y
  // get tracks, so z is kept.
  const Vec3 from = object.transform().localPosition();
  return Start(object,
               {Between(P::PositionX, from.x, localPosition.x, ease),
                Between(P::PositionY, from.y, localPosition.y, ease)},
               seconds, std::move(options));
}

TweenHandle Tween::Fade(Object& object, float alphaFrom, float alphaTo, float seconds, anim::Ease ease,
                        TweenOptions options) {
  return Start(object, {Between(anim::AnimatedProperty::Alpha, alphaFrom, alphaTo, ease)}, seconds,
               std::move(options));
}

TweenHandle Tween::Color(Object& object, engine::Color from, engine::Color to, float seconds, anim::Ease ease,
                         TweenOptions options) {
  anim::PropertyTrack track{"", anim::AnimatedProperty::Color, anim::ColorCurve({{0, from, ease}, {1, to}})};
  return Start(object, {std::move(track)}, seconds, std::move(options));
}

}  // namespace engine::ui
