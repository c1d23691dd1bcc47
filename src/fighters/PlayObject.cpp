/*
 * Each frame the tracked body's rotation widens a lowest-to-highest range, and the width of that
 * range, not the angle itself, decides the spin missions: from -400 to 330 degrees is a spread of
 * 730, past two turns.
 */
#include "fighters/PlayObject.h"

#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody2D.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"

void PlayObject::Start() {
  // The range starts at 0 rather than at the body's first angle, so a body that begins tilted has
  // that tilt in its spread.
  minRotation = maxRotation = 0;
  isRotate3 = isRotate2 = false;
}

void PlayObject::Update() {
  // Outside a match (a test rig, the simulation) there are no missions to advance.
  if (!GameController::ins || !GameManager::ins || GameController::ins->gameMode == GameMode::TwoPlayer) return;
  engine::Object* tracked = obj.get();
  const engine::Rigidbody2D* body = tracked ? tracked->GetComponent<engine::Rigidbody2D>() : nullptr;
  if (!body) return;
  const float spin = body->rotation();  // counted through full turns
  if (spin < minRotation) minRotation = spin;
  if (spin > maxRotation) maxRotation = spin;
  const float spread = maxRotation - minRotation;
  // The flag latches before the missions advance, since the spread can only grow and would pass
  // this test again on every later frame.
  if (spread > kThreeTurns && !isRotate3) {
    isRotate3 = true;
    GameManager::ins->AdvanceMission(MissionId::Spin1080);
    GameManager::ins->AdvanceMission(MissionId::Spin1080Again);
  }
  if (spread > kTwoTurns && !isRotate2) {
    isRotate2 = true;
    GameManager::ins->AdvanceMission(MissionId::Spin720);
    GameManager::ins->AdvanceMission(MissionId::Spin720Again);
  }
}
