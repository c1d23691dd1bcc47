#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ForceMode2D.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType2D { Static, Kinematic, Dynamic };

// A rigid body following its object. Colliders on this object and on descendants without a
// rigidbody of their own give it its shape and its mass (from their density).
// The body exists while the object is active: made in OnEnable, disabled in OnDisable,
// destroyed in OnDestroy. Set the type and the tuning fields before the object is enabled,
// or through the setters afterwards.
class Rigidbody2D : public Component {
 public:
  explicit Rigidbody2D(BodyType2D type = BodyType2D::Dynamic) : type_(type) {}

  BodyType2D bodyType() const { return type_; }
  void SetBodyType(BodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float linearDamping() const { return linearDamping_; }
  void SetLinearDamping(float damping);
  float angularDamping() const { return angularDamping_; }
  void SetAngularDamping(float damping);
  bool fixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);

  // Zero until the body exists.
  float mass() const;
  Vec2 position() const;
  // The body's angle in degrees counted through full turns: two somersaults read 720.
  float rotation() const;
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  bool isAwake() const;

  // At the centre of mass. Without a body (inactive or destroyed) these do nothing.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // Engine side: the Box2D body, or nullptr while there is none.
  b2Body* body() const { return body_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void ApplyTuning();
  void AttachColliders();

  BodyType2D type_;
  float gravityScale_ = 1;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  bool fixedRotation_ = false;
  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  uint64_t syncedVersion_ = 0;  // the transform's world version when the poses last agreed
};

}  // namespace engine
