#include "match/RallyMatch.h"

#include <utility>

#include "audio/AudioManager.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "match/HeadLanding.h"
#include "match/RallyScreens.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/time/Clock.h"

void RallyMatch::HeadDown(const HeadLanding& landing) {
  // The first head down decides the rally, once. Either flag keeps every later touch out: the
  // other head, and the same head again, which in the step it lands can touch a second floor
  // piece (a bump or a ledge beside the floor) and would score a second point.
  if (match_.isLeftPlayerWin || match_.isRightPlayerWin) return;
  (landing.leftHead ? match_.isRightPlayerWin : match_.isLeftPlayerWin) = true;
  match_.StartVibrateCam();
  if (landing.fighter) landing_ = landing.fighter->transform().position().xy();
  Score(!landing.leftHead);
}

void RallyMatch::ScorePoint(bool leftScored) {
  int32_t& points = Points(leftScored);
  points += 1;
  AudioManager::ins->PlayAudioClip(ClipType::slotwin, false);
  if (leftScored)
    screens().IncreaseLeftScore();
  else
    screens().IncreaseRightScore();
  CloseWayOut();
  engine::Time::SetTimeScale(0);
  PointScored(leftScored);
  screens().ShowPointMoment({leftScored, points >= GameController::kWinningPoints, std::exchange(landing_, std::nullopt)});
  if (points < GameController::kWinningPoints)
    match_.StartRoutine(WaitRestart());
  else
    End(leftScored);
}

engine::Routine RallyMatch::WaitRestart() {
  co_await engine::WaitRealtime(kRallyPause);
  Restart();
}

PlayObject& RallyMatch::NewRally(const Rally& rally) {
  match_.isLeftPlayerWin = match_.isRightPlayerWin = false;
  OpenWayOut();
  engine::Random& random = match_.scene().RequireService<engine::Random>();
  match_.ChangeMap(rally.map, random.RangeInt(0, match_.VariantCount(rally.map)));

  engine::Object& pair = match_.CreatePair(0);
  match_.ClearPlayer();  // the new pair is not in the list yet, so it stays
  match_.Follow(pair);
  PlayObject& play = *pair.GetComponent<PlayObject>();
  if (engine::Object* cd = play.cd.get()) cd->SetActive(rally.showMarker);
  match_.ChangePlayer(*play.left, rally.leftCharacter);
  match_.ChangePlayer(*play.right, rally.rightCharacter);
  match_.DrivePair(pair, rally.leftHuman, true);
  match_.right = play.right;
  match_.p.emplace_back(pair);
  screens().ShowReady();
  return play;
}
