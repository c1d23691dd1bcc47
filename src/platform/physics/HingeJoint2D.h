#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class b2RevoluteJoint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

struct JointMotor2D {
  float motorSpeed = 0;         // degrees per second; positive raises the joint angle
  float maxMotorTorque = 1000;  // newton-metres
};

struct JointAngleLimits2D {
  float lower = 0;  // degrees
  float upper = 0;
};

// A hinge between the Rigidbody2D on this object (body A) and connectedBody (body B).
// The joint angle is angle(B) - angle(A) - referenceAngle in degrees, counted through full
// turns. Limits are applied on the turn nearest the current joint angle, so a joint that has
// gone round whole turns is held where it is instead of being unwound.
// Anchors, collision and the reference angle are read when the joint is made (when this
// component and both bodies are active); motor and limits can be set every frame.
class HingeJoint2D : public Component {
 public:
  Handle<Rigidbody2D> connectedBody;
  Vec2 anchor;           // in body A's frame
  Vec2 connectedAnchor;  // in body B's frame; computed from anchor when autoConfigure is on
  bool autoConfigureConnectedAnchor = true;
  bool enableCollision = false;

  // 0 unless set: the joint angle is then the plain difference of the bodies' angles.
  float referenceAngle() const { return referenceAngle_; }
  void SetReferenceAngle(float degrees);

  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D limits);

  // Degrees, not wrapped; 0 while either body is missing.
  float jointAngle() const;
  // Degrees per second.
  float jointSpeed() const;
  bool isConnected() const { return joint_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  // Makes the Box2D joint when both bodies exist; false to try again later.
  bool TryCreate();
  void DestroyJoint();
  void ForgetJoint() { joint_ = nullptr; }
  void ApplyLimits();

  float referenceAngle_ = 0;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  b2RevoluteJoint* joint_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
