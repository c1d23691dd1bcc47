/*
 * Answers collisions with the floor: a fighter's body part raises dust, and a head also plays its
 * sound and is reported to GameController. Removing a fallen fighter is a separate call that waits
 * in a routine before destroying it.
 */
#include "fighters/Ground.h"

#include "audio/AudioManager.h"
#include "fighters/BodyImpact.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "match/HeadLanding.h"
#include "match/Tags.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "scene/DustPuffs.h"

using engine::Object;

void Ground::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.other && collision.other->GetComponent<BodyImpact>())
    if (DustPuffs* puffs = dust.get()) puffs->Puff(collision.point, collision.impactSpeed);
  const bool leftHead = collision.otherTag == Tags::player_head;
  // Past this line the object is a head, so a false leftHead can only mean player_head_2.
  if (!collision.other || (!leftHead && collision.otherTag != Tags::player_head_2)) return;
  if (AudioManager::ins->IsVibrationOn()) scene().RequireService<engine::Device>().Vibrate();
  AudioManager::ins->PlayAudioClip(ClipType::score, false);

  Player* fighter = collision.other->GetComponent<Player>();
  // A head without a Player is still reported, with null for both fighter and pair.
  GameController::ins->HeadDown({*this, leftHead, fighter, fighter ? fighter->pair.get() : nullptr});
  if (fighter)
    if (Object* effect = fighter->effect.get()) effect->SetActive(true);
}

void Ground::RemoveFallen(Player& fighter) {
  if (Object* above = fighter.object().parent()) StartRoutine(StartDestroy(*above));
}

engine::Routine Ground::StartDestroy(Object& target) {
  // The object may be destroyed during the wait, so a handle is kept across it and checked
  // afterwards.
  const engine::Handle<Object> doomed(target);
  co_await engine::WaitSeconds(kRemoveDelay);
  if (Object* o = doomed.get()) scene().Destroy(*o);
}
