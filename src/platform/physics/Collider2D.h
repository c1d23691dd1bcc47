#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsMaterial2D.h"

class b2Body;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Maps a point of the collider's object (offset already added) into the frame of the body's
// object. Read from the transforms, not the body, which may not have caught up with a move yet.
class ColliderFrame {
 public:
  ColliderFrame(const Object& colliderObject, const Object& bodyObject, Vec2 offset);
  Vec2 ToBody(Vec2 local) const;
  // Lengths scale with the larger axis of the object's world scale.
  float Scale(float length) const { return length * scale_; }

 private:
  const Object& object_;
  const Object& bodyObject_;
  Vec2 offset_;
  float scale_;
};

// Base of every collider. It joins the Rigidbody2D on its own object or on the nearest
// ancestor; with none above it, it stands on a static body of its own.
// Shape, offset, material, trigger and layer are read when the collider is enabled:
// change them, then disable and enable it again.
class Collider2D : public Component {
 public:
  Vec2 offset;
  float density = 1;
  PhysicsMaterial2D material;
  // Reports contacts but does not push back.
  bool isTrigger = false;
  // 0..31, checked against the world's layer matrix.
  int layer = 0;

  // The rigidbody carrying this collider, or nullptr for a static one.
  Rigidbody2D* attachedRigidbody() const;
  // The world box around the collider's shapes where the last physics step left them (x, y the
  // lower left corner); empty while the collider is in no world.
  Rect WorldBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Adds this collider's fixtures to the body; def carries everything but the shape.
  virtual void CreateFixtures(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) = 0;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  void Attach();
  void Detach();
  // The body went away with its fixtures.
  void ForgetBody() { body_ = nullptr; }

  b2Body* body_ = nullptr;  // the body holding this collider's fixtures
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigidbody
  PhysicsWorld* world_ = nullptr;
  uint64_t syncedVersion_ = 0;
};

}  // namespace engine
