/*
 * Runs one endless routine that waits a random time, then makes the fighter kick.
 */
#include "fighters/AI.h"

#include <cassert>

#include "fighters/Player.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"

using namespace engine;

void AI::Start() { StartRoutine(Shot()); }

Routine AI::Shot() {
  Random* random = scene().GetService<Random>();
  assert(random && "the computer driver draws its waits from the scene's Random");
  for (;;) {
    co_await WaitSeconds(random->RangeFloat(minTimeShoot, maxTimeShot));
    // Looked up after each wait, since the fighter may have gone meanwhile.
    if (Player* p = player.get()) p->AddForce();
  }
}
