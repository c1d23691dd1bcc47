#include "fighters/Ground.h"

#include "audio/AudioManager.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "match/Tags.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"

using engine::Object;

void Ground::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const bool leftHead = collision.otherTag == Tags::player_head;
  if (!collision.other || (!leftHead && collision.otherTag != Tags::player_head_2)) return;
  if (AudioManager::ins->IsVibrationOn()) scene().RequireService<engine::Device>().Vibrate();
  AudioManager::ins->PlayAudioClip(ClipType::score, false);

  Object& head = *collision.other;
  Player* fighter = head.GetComponent<Player>();
  GameController& match = *GameController::ins;
  switch (match.gameMode) {
    case GameMode::TwoPlayer:
      // The first head down decides the rally, once. Either flag keeps every later touch out:
      // the other head, and the same head again, which in the step it lands can touch a second
      // floor piece (a bump or a ledge beside the floor) and would score a second point.
      if (match.isLeftPlayerWin || match.isRightPlayerWin) break;
      if (leftHead) {
        match.isRightPlayerWin = true;
        match.StartVibrateCam();
        match.IncreaseRightScore2P();
      } else {
        match.isLeftPlayerWin = true;
        match.StartVibrateCam();
        match.IncreaseLeftScore2P();
      }
      break;
    case GameMode::Online:
    case GameMode::Rumble:
    case GameMode::OneForAll:
      break;
  }
  if (fighter)
    if (Object* effect = fighter->effect.get()) effect->SetActive(true);
}

engine::Routine Ground::StartDestroy(Object& target) {
  const engine::Handle<Object> doomed(target);
  co_await engine::WaitSeconds(kRemoveDelay);
  if (Object* o = doomed.get()) scene().Destroy(*o);
}
