#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

class Object;

// Placement of an object relative to its parent: position, rotation about z in degrees, scale.
// World values are composed through the parents on demand; objects are shallow trees.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  // Local rotation in degrees, read in [0, 360).
  float localRotation() const { return NormalizeDegrees(localRotation_); }
  void SetLocalRotation(float degrees);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  void SetPosition(Vec3 world);
  // World rotation in degrees, read in [0, 360).
  float rotation() const;
  void SetRotation(float worldDegrees);
  // World scale, ignoring the skew that rotated non-uniform parents would add.
  Vec3 lossyScale() const;
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  // Bumped by every change of this transform; lets systems notice moves cheaply.
  uint64_t version() const { return version_; }
  // The largest version along the parent chain: changes when the world pose may have changed.
  uint64_t worldVersion() const;
  // Moves with every change of a transform anywhere below this one, and when an object is
  // re-parented into or out of the tree below it: a cache of a tree finds with one look whether
  // anything under a node needs another, apart from the node itself, which a list scrolling its
  // rows moves every frame. Objects made or destroyed move the scene's hierarchy version instead.
  uint64_t descendantsVersion() const { return descendantsVersion_; }
  // Counts as a change of this transform, for components that place the object along with it
  // (a widget's rect): moves version() and the descendants' versions up the parent chain.
  void MarkChanged();

 private:
  Object& owner_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint64_t version_ = 0;
  uint64_t descendantsVersion_ = 0;
};

}  // namespace engine
