/*
 * Ties a Box2D body to the component's life and passes settings, motion and forces between the
 * two. An OnEnable without a body makes one at the object's pose, tunes it and registers it with
 * the world; with one, it only switches the body back on. Either way it then attaches colliders
 * and lets waiting joints be made. Setters store their value first, so it holds before a body
 * exists, and getters without a body fall back to the transform, zero or false. Angles are degrees
 * here and radians in Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cassert>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
b2BodyType ToBox2D(BodyType2D type) {
  switch (type) {
    case BodyType2D::Static: return b2_staticBody;
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// A new body starts on the turn nearest zero, so an upright object reads 0 and not 360.
float StartAngle(const Transform& t) {
  float degrees = t.rotation();
  // A rotation of 350 becomes -10, while 180 stays 180.
  if (degrees > 180) degrees -= 360;
  return degrees * kDegToRad;
}
}  // namespace

void Rigidbody2D::OnEnable() {
  if (body_) {
    body_->SetEnabled(true);
    syncedVersion_ = 0;  // the object may have moved while the body was off
  } else {
    world_ = scene().GetService<PhysicsWorld>();
    assert(world_ && "a Rigidbody2D needs a PhysicsWorld in its scene");
    b2BodyDef def;
    const Vec3 p = transform().position();
    def.position = {p.x, p.y};
    def.angle = StartAngle(transform());
    body_ = world_->CreateBody(def);
    // A b2BodyDef is static by default, so the body gets its real type here, before the world
    // lists it.
    ApplyTuning();
    world_->AddBody(*this);
    syncedVersion_ = transform().worldVersion();
  }
  AttachColliders();
  // A queued joint may have been waiting for this very body.
  world_->CreatePendingJoints();
}

void Rigidbody2D::OnDisable() {
  // The body is kept with its velocity, so a later OnEnable resumes it instead of building a new
  // one.
  if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
  if (!body_) return;
  // The world drops its pointer to this component before the Box2D body is freed. Clearing body_
  // afterwards turns later setters and forces into no-ops on Box2D's side.
  world_->RemoveBody(*this);
  world_->DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody2D::AttachColliders() {
  std::vector<Collider2D*> colliders;
  object().GetComponentsInChildren<Collider2D>(colliders);
  // Takes only colliders that resolve to this rigidbody, so those under a nested one stay with it.
  // One already on this body is skipped, which makes repeated enabling harmless to it.
  for (Collider2D* c : colliders)
    if (c->isActiveAndEnabled() && c->attachedRigidbody() == this &&
        c->body_ != body_)
      c->Attach();
}

void Rigidbody2D::ApplyTuning() {
  if (!body_) return;
  body_->SetType(ToBox2D(type_));
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(linearDamping_);
  body_->SetAngularDamping(angularDamping_);
  body_->SetFixedRotation(fixedRotation_);
}

void Rigidbody2D::SetBodyType(BodyType2D type) { type_ = type; ApplyTuning(); }
void Rigidbody2D::SetGravityScale(float scale) { gravityScale_ = scale; ApplyTuning(); }
void Rigidbody2D::SetLinearDamping(float d) { linearDamping_ = d; ApplyTuning(); }
void Rigidbody2D::SetAngularDamping(float d) { angularDamping_ = d; ApplyTuning(); }
void Rigidbody2D::SetFixedRotation(bool fixed) { fixedRotation_ = fixed; ApplyTuning(); }

float Rigidbody2D::mass() const { return body_ ? body_->GetMass() : 0; }

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position().xy();
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return {};
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  // A push through the centre of mass changes the velocity without adding spin.
  AddForceAtPosition(force, {body_->GetWorldCenter().x, body_->GetWorldCenter().y}, mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_ || !body_->IsEnabled()) return;
  // A force acts over the coming step, an impulse changes the velocity at once. The final true
  // wakes a sleeping body, which would otherwise ignore the push.
  if (mode == ForceMode2D::Force)
    body_->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
  else
    body_->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || !body_->IsEnabled()) return;
  if (mode == ForceMode2D::Force)
    body_->ApplyTorque(torque, true);
  else
    body_->ApplyAngularImpulse(torque, true);
}

}  // namespace engine
