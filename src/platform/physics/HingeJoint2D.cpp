/*
 * Keeps a Box2D revolute joint in step with the component's settings. The joint can exist only
 * while both bodies do, so OnEnable tries to create it and otherwise leaves the hinge in the
 * world's queue, which tries again before each step. Setters store their value in any case and
 * also pass it to a live joint; TryCreate reads the stored values when there is none yet. The
 * public side is in degrees, Box2D in radians.
 */
#include "platform/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <cassert>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

void HingeJoint2D::OnEnable() {
  world_ = scene().GetService<PhysicsWorld>();
  assert(world_ && "a HingeJoint2D needs a PhysicsWorld in its scene");
  if (!TryCreate()) world_->QueueJoint(*this);
}

void HingeJoint2D::OnDisable() {
  // Leaves the queue as well, so the world holds no pointer to a disabled hinge.
  world_->DropJoint(*this);
  DestroyJoint();
}

bool HingeJoint2D::TryCreate() {
  // Makes repeated calls harmless: true also tells the world to take the hinge off its queue.
  if (joint_) return true;
  if (!isActiveAndEnabled()) return false;
  const Rigidbody2D* a = object().GetComponent<Rigidbody2D>();
  const Rigidbody2D* b = connectedBody.get();
  if (!a || !a->body() || !b || !b->body()) return false;
  b2Body* bodyA = a->body();
  b2Body* bodyB = b->body();
  b2RevoluteJointDef def;
  def.bodyA = bodyA;
  def.bodyB = bodyB;
  def.localAnchorA = {anchor.x, anchor.y};
  if (autoConfigureConnectedAnchor) {
    // Takes A's anchor to world space and from there into B's frame, so the two anchors coincide
    // where the bodies stand now. This is redone at every creation, including the one in
    // SetReferenceAngle.
    const b2Vec2 local = bodyB->GetLocalPoint(bodyA->GetWorldPoint(def.localAnchorA));
    connectedAnchor = {local.x, local.y};
  }
  def.localAnchorB = {connectedAnchor.x, connectedAnchor.y};
  def.referenceAngle = referenceAngle_ * kDegToRad;
  def.collideConnected = enableCollision;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = static_cast<b2RevoluteJoint*>(world_->box2d().CreateJoint(&def));
  // Comes after creation because the limits depend on the live joint's angle.
  ApplyLimits();
  return true;
}

void HingeJoint2D::DestroyJoint() {
  if (!joint_) return;
  world_->box2d().DestroyJoint(joint_);
  // Box2D does not notify the destruction listener of a joint destroyed directly, so the pointer
  // is cleared here.
  joint_ = nullptr;
}

void HingeJoint2D::SetReferenceAngle(float degrees) {
  referenceAngle_ = degrees;
  if (!joint_) return;
  // Box2D takes the reference angle only from the definition, so a live joint has to be rebuilt.
  DestroyJoint();
  if (!TryCreate()) world_->QueueJoint(*this);
}

void HingeJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) joint_->EnableMotor(on);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  if (!joint_) return;
  joint_->SetMotorSpeed(motor.motorSpeed * kDegToRad);
  joint_->SetMaxMotorTorque(motor.maxMotorTorque);
}

void HingeJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  ApplyLimits();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
  assert(limits.lower <= limits.upper);
  limits_ = limits;
  ApplyLimits();
}

void HingeJoint2D::ApplyLimits() {
  if (!joint_) return;
  if (useLimits_) {
    // Move the range by whole turns to the one nearest the joint's angle.
    const float centre = 0.5f * (limits_.lower + limits_.upper);
    // With limits 0 to 90 the centre is 45; at a joint angle of 400, (400 - 45) / 360 rounds to 1,
    // so the range becomes 360 to 450 and holds the joint where it is.
    const float shift = 360.0f * std::round((jointAngle() - centre) / 360.0f);
    joint_->SetLimits((limits_.lower + shift) * kDegToRad, (limits_.upper + shift) * kDegToRad);
  }
  joint_->EnableLimit(useLimits_);
}

float HingeJoint2D::jointAngle() const {
  if (joint_) return joint_->GetJointAngle() * kRadToDeg;
  const Rigidbody2D* a = object().GetComponent<Rigidbody2D>();
  const Rigidbody2D* b = connectedBody.get();
  if (!a || !a->body() || !b || !b->body()) return 0;
  // Matches what the joint would report, so callers can read the angle before it is made.
  return b->rotation() - a->rotation() - referenceAngle_;
}

float HingeJoint2D::jointSpeed() const { return joint_ ? joint_->GetJointSpeed() * kRadToDeg : 0; }

}  // namespace engine
