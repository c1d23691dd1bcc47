/*
 * Composes an object's world placement from its own local values and those of its parents, and
 * turns world values back into local ones. Points climb the parent chain through TransformPoint
 * and come back down through InverseTransformPoint; no composed value is stored. Each setter
 * writes its local value and then calls MarkChanged, whose stamps let callers notice moves.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"

namespace engine {

namespace {
// One counter serves all transforms, so a new stamp is larger than those given before.
// worldVersion depends on it: with a child at 5 and its parent at 3, moving the parent stamps at
// least 6 and the maximum rises, where a counter per object would reach 4 and leave it at 5.
uint64_t g_transformClock = 0;

// Most parents stand unturned (a fighter's side, its pair, a screen's nodes): no sine for them.
Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// The cost of a change is the object's depth, and objects are shallow trees.
void Transform::MarkChanged() {
  version_ = ++g_transformClock;
  for (Object* p = owner_.parent(); p; p = p->parent()) p->transform().descendantsVersion_ = version_;
}

void Transform::SetLocalPosition(Vec3 p) { localPosition_ = p; MarkChanged(); }
void Transform::SetLocalRotation(float degrees) { localRotation_ = degrees; MarkChanged(); }
void Transform::SetLocalScale(Vec3 s) { localScale_ = s; MarkChanged(); }

uint64_t Transform::worldVersion() const {
  uint64_t v = version_;
  for (const Object* p = owner_.parent(); p; p = p->parent()) v = std::max(v, p->transform().version_);
  return v;
}

// Scale, rotation, offset, then the parent's turn. With scale 2, rotation 90 and position (10, 0),
// the point (1, 0) goes through (2, 0) and (0, 2) to (10, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 p = Rotate({local.x * localScale_.x, local.y * localScale_.y}, localRotation_) + localPosition_.xy();
  if (const Object* parent = owner_.parent()) return parent->transform().TransformPoint(p);
  return p;
}

// Undoes TransformPoint in reverse order, outermost parent first. An axis with zero scale has no
// inverse and gives 0.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  Vec2 p = world;
  if (const Object* parent = owner_.parent()) p = parent->transform().InverseTransformPoint(world);
  p = Rotate(p - localPosition_.xy(), -localRotation_);
  return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vec3 Transform::position() const {
  if (const Object* parent = owner_.parent()) {
    const Transform& pt = parent->transform();
    return Vec3(pt.TransformPoint(localPosition_.xy()), pt.position().z + localPosition_.z);
  }
  return localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  if (const Object* parent = owner_.parent()) {
    const Transform& pt = parent->transform();
    // Depth only adds up along the chain; parents' scale and rotation leave z alone.
    SetLocalPosition(Vec3(pt.InverseTransformPoint(world.xy()), world.z - pt.position().z));
  } else {
    SetLocalPosition(world);
  }
}

float Transform::rotation() const {
  float r = localRotation_;
  for (const Object* p = owner_.parent(); p; p = p->parent()) r += p->transform().localRotation_;
  return NormalizeDegrees(r);
}

void Transform::SetRotation(float worldDegrees) {
  float parentRotation = 0;
  for (const Object* p = owner_.parent(); p; p = p->parent()) parentRotation += p->transform().localRotation_;
  SetLocalRotation(worldDegrees - parentRotation);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Object* p = owner_.parent(); p; p = p->parent()) {
    const Vec3 ps = p->transform().localScale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

}  // namespace engine
