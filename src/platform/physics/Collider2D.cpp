/*
 * Ties a collider's fixtures to a Box2D body for as long as it is enabled. Attach either borrows
 * the body of the nearest rigidbody or makes a static one, then lets the subclass add its shapes
 * through a ColliderFrame; Detach undoes whichever was done. Each fixture carries its collider's
 * address as user data, which is how the collider later finds its own among those sharing a body.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

ColliderFrame::ColliderFrame(const Object& colliderObject, const Object& bodyObject, Vec2 offset)
    : object_(colliderObject), bodyObject_(bodyObject), offset_(offset) {
  const Vec3 s = colliderObject.transform().lossyScale();
  // Absolute values keep a mirrored object, with a negative scale, from giving negative lengths.
  scale_ = std::max(std::fabs(s.x), std::fabs(s.y));
}

Vec2 ColliderFrame::ToBody(Vec2 local) const {
  const Vec2 world = object_.transform().TransformPoint(local + offset_);
  const Transform& body = bodyObject_.transform();
  const Vec2 d = world - body.position().xy();
  // Undoes the body's rotation: with the body at 90 degrees, a world difference of (0, 1) becomes
  // (1, 0). Its scale is not divided out, so the result stays in world units.
  const float r = -body.rotation() * kDegToRad;
  return {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Object* o = &object(); o; o = o->parent())
    if (Rigidbody2D* rb = o->GetComponent<Rigidbody2D>()) return rb;
  return nullptr;
}

Rect Collider2D::WorldBounds() const {
  if (!body_) return {};
  bool any = false;
  b2AABB box;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    // Other colliders may have fixtures on the same body.
    if (f->GetUserData().pointer != reinterpret_cast<uintptr_t>(this)) continue;
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      b2AABB part;
      f->GetShape()->ComputeAABB(&part, body_->GetTransform(), child);
      if (any) box.Combine(part);
      else box = part;
      any = true;
    }
  }
  if (!any) return {};
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() { Detach(); }

void Collider2D::Attach() {
  // Drops earlier fixtures first, so a repeated Attach cannot double them.
  Detach();
  world_ = scene().GetService<PhysicsWorld>();
  assert(world_ && "a collider needs a PhysicsWorld in its scene");
  assert(layer >= 0 && layer < LayerMatrix::kLayers);
  b2Body* body = nullptr;
  const Object* bodyObject = &object();
  if (Rigidbody2D* rb = attachedRigidbody()) {
    body = rb->body();
    if (!body) return;  // the rigidbody attaches its colliders when it is enabled
    bodyObject = &rb->object();
  } else {
    b2BodyDef def;
    const Vec3 p = transform().position();
    def.position = {p.x, p.y};
    def.angle = transform().rotation() * kDegToRad;
    ownBody_ = body = world_->CreateBody(def);
    world_->AddStaticCollider(*this);
    // The new body already has this pose, so the next step need not push it again.
    syncedVersion_ = transform().worldVersion();
  }
  b2FixtureDef def;
  def.density = density;
  def.friction = material.friction;
  def.restitution = material.bounciness;
  def.isSensor = isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  CreateFixtures(*body, def, ColliderFrame(object(), *bodyObject, offset));
  body_ = body;
}

void Collider2D::Detach() {
  // Destroying an own body takes its fixtures along; on a rigidbody's body only this collider's
  // fixtures may go.
  if (ownBody_) {
    world_->RemoveStaticCollider(*this);
    world_->DestroyBody(ownBody_);
    ownBody_ = nullptr;
  } else if (body_) {
    for (b2Fixture* f = body_->GetFixtureList(); f;) {
      // Read before DestroyFixture frees the node that holds the link.
      b2Fixture* next = f->GetNext();
      if (f->GetUserData().pointer == reinterpret_cast<uintptr_t>(this)) body_->DestroyFixture(f);
      f = next;
    }
  }
  body_ = nullptr;
}

}  // namespace engine
