#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class HingeJoint2D;
class Object;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class AI;
class GetInput;
class PlayObject;

// One fighter, on its head (the main body, tagged "PlayerHead" or "PlayerHead2").
// Between kicks the hip motor holds the leg at a rest angle that follows the head's tilt;
// a kick pushes the foot and lets the hip go limp for one frame.
class Player : public engine::Component {
 public:
  engine::Handle<engine::Object> effect;  // hidden at first; shown when the head lands
  engine::Handle<GetInput> getInput;
  engine::Handle<AI> ai;
  engine::Handle<engine::Rigidbody2D> foot;
  engine::Handle<engine::Object> leg;
  engine::Vec2 force;  // world axes
  bool isLeft = false;
  engine::Handle<engine::Object> forcePos;  // the kick pushes at its world position
  engine::Handle<engine::HingeJoint2D> hipJoint;
  engine::Handle<engine::HingeJoint2D> legJoint;
  float temp = 0;  // the leg's world angle as last sampled, degrees
  bool isShot = false;
  bool isTrigger = false;
  std::vector<engine::Handle<engine::SpriteRenderer>> sprites;  // head, leg, foot
  engine::Handle<PlayObject> pair;  // the pair this fighter belongs to (set by the pair template)

  // Safe at any time, also while an earlier kick's release is running. Whooshes (ClipType::kick).
  void AddForce();
  // The leg control; run by the fighter's own per-frame step.
  void CalAngle();
  engine::Routine OnShot();

  // The fixed rest offsets and motor of the leg control.
  static constexpr float kRightRestOffset = -43;
  static constexpr float kLeftRestOffset = -317;
  static constexpr float kDeadBand = 1;
  static constexpr float kMotorSpeed = 1000;
  static constexpr float kMotorTorque = 110;

  // Into (-180, 180].
  static float Wrap(float degrees);
  // The hip angle the leg control aims at for a head at this world angle.
  float RestAngle(float headDegrees) const;

 protected:
  void Start() override;
  void Update() override;
};
