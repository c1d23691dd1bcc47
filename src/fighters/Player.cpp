/*
 * Steers a fighter's leg by its hip joint: each frame the motor turns the leg towards an angle
 * derived from the head's tilt, and a kick suspends that control through isShot until the next
 * frame.
 */
#include "fighters/Player.h"

#include "audio/AudioManager.h"
#include "platform/core/Object.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

float Player::Wrap(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

float Player::RestAngle(float headDegrees) const {
  // With the head upright at 0, the left side gives Wrap(-317) = 43 and the right side -43, so the
  // two fighters mirror each other.
  return Wrap((isLeft ? kLeftRestOffset : kRightRestOffset) - headDegrees);
}

void Player::Start() {
  if (leg) temp = leg->transform().rotation();
  isTrigger = false;
}

void Player::Update() {
  if (!isShot) CalAngle();
}

void Player::CalAngle() {
  HingeJoint2D* hip = hipJoint.get();
  if (!hip || !leg) return;
  const float target = RestAngle(transform().rotation());
  // This compares with the leg angle sampled on an earlier frame. Inside the band temp keeps its
  // value, so the motor returns only when the head's tilt moves the target away.
  if (target - kDeadBand < temp && temp < target + kDeadBand) {
    hip->SetUseMotor(false);
    return;
  }
  hip->SetUseMotor(true);
  hip->SetLimits({target, target});
  hip->SetMotor({target < temp ? kMotorSpeed : -kMotorSpeed, kMotorTorque});
  temp = Wrap(leg->transform().rotation());
}

void Player::AddForce() {
  if (Rigidbody2D* body = foot.get()) {
    const Vec2 at = forcePos ? forcePos->transform().position().xy() : body->position();
    body->AddForceAtPosition(force, at, ForceMode2D::Force);
  }
  if (AudioManager* audio = AudioManager::ins.get()) audio->PlayAudioClip(ClipType::kick, false);
  StartRoutine(OnShot());
}

Routine Player::OnShot() {
  isShot = true;
  if (HingeJoint2D* hip = hipJoint.get()) {
    hip->SetUseLimits(false);
    hip->SetUseMotor(false);
  }
  // isShot stays set across this wait, or CalAngle would switch the motor back on. The joint is
  // looked up again afterwards because it may have gone meanwhile.
  co_await NextFrame();
  if (HingeJoint2D* hip = hipJoint.get()) hip->SetUseLimits(true);
  isShot = false;
}
