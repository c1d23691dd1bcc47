/*
 * Runs a floor of four simultaneous bouts, each with a computer fighter on the left and the
 * player's on the right. StartOneForAll builds the view and the pairs, then starts a countdown;
 * landings settle bouts one by one. oneForAllTeams counts bouts won and oneForAllTeamDie counts
 * bouts settled, and the floor is won when the wins reach the floor's team value. Both endings go
 * through Decide, which closes the floor to further landings, and then hand over to EndMatch.
 */
#include "match/OneForAllMatch.h"

#include <cassert>
#include <chrono>
#include <cstdio>
#include <limits>

#include "fighters/Ground.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "match/HeadLanding.h"
#include "match/MatchEnd.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/render/CameraFollow.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"

namespace {
// The bouts stand 3 units apart, centred on x = 0, where the camera is placed.
constexpr float kBoutX[OneForAllMatch::kBouts] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr float kCameraZ = -10;
}  // namespace

void OneForAllMatch::StartOneForAll() {
  if (!MatchScreens::Ready(match_.screens.oneForAll.get(), "one-for-all")) return;
  const GameManager& profile = *GameManager::ins;
  const int floor = profile.OneForAllFloor();
  // This check has to precede everything else, since Team() later uses the same lookup without
  // testing its result.
  if (!profile.oneForAllRewardData.Floor(floor)) {
    // The tower's screen turns a climbed tower (4) back to its first floor before a fight.
    std::fprintf(stderr, "kickpals: one-for-all floor %d is not a floor of the tower; the floor does not start\n", floor);
    return;
  }
  match_.oneForAllTeamDie = 0;
  match_.ChangeMap(match_.oneForAllMap, 0);
  match_.ClearPlayer();
  // The four arenas in one fixed view.
  const OneForAllView& view = match_.oneForAllView;
  // SetCamera clears the arena frame, so it must come before the SetFrame below. Clearing the
  // targets as well keeps the camera from following a pair left from an earlier mode.
  match_.SetCamera(1, view.orthographicSize);
  if (engine::CameraFollow* camera = match_.mainCamera.get()) {
    camera->ClearTargets();
    // No floor under the view: a zoomed-out view stays centred on the bouts.
    camera->SetFrame({-view.showWidth / 2, view.showWidth / 2, std::numeric_limits<float>::lowest(), view.showWidth});
    camera->SetTargetPosition({0, view.centreY});
    camera->transform().SetPosition({0, view.centreY, kCameraZ});
  }

  engine::Random& random = match_.scene().RequireService<engine::Random>();
  const int characters = static_cast<int>(profile.characterData.characterData.size());
  // The order ties bout i to its kick button: bout 0 to JumpRight, bout 1 to JumpRight2 and so on.
  engine::Handle<Player>* fighters[kBouts] = {&match_.right, &match_.right2, &match_.right3, &match_.right4};
  for (int i = 0; i < kBouts; ++i) {
    engine::Object& pair = match_.CreatePair(kBoutX[i]);
    PlayObject& play = *pair.GetComponent<PlayObject>();
    play.index = i;
    match_.p.emplace_back(pair);
    if (engine::Object* cd = play.cd.get()) cd->SetActive(true);
    match_.ChangePlayer(*play.left, random.RangeInt(0, characters));
    match_.ChangePlayer(*play.right, random.RangeInt(0, characters));
    match_.DrivePair(pair, false, true);
    *fighters[i] = play.right;
  }
  screens().ShowHud();
  match_.oneForAllTeams = 0;
  decided_ = false;
  StartCountTimeOneForAll();
}

void OneForAllMatch::HeadDown(const HeadLanding& landing) {
  if (decided_ || !landing.fighter || !landing.pair) return;
  Player& fighter = *landing.fighter;
  // The other fighter of the bout; gone only once it fell and was removed.
  const Player* other = (landing.leftHead ? landing.pair->right : landing.pair->left).get();
  if (fighter.isTrigger || !other || other->isTrigger) return;  // the bout is decided
  // Marked now because the removal comes only after a delay. If the other head lands in the
  // meantime, it finds this flag set and the bout is not counted twice.
  fighter.isTrigger = true;
  landing.floor.RemoveFallen(fighter);
  const int index = landing.pair->index;
  // Read before the counters change: three bouts already settled means that this landing settles
  // the fourth.
  const bool lastBout = match_.oneForAllTeamDie >= kBouts - 1;
  if (landing.leftHead) {  // the computer's fighter: the player wins the bout
    // Both values are taken before the call below, because a win there raises the stored floor and
    // Team() would then read a different one. With a team of 3, a last bout won after 2 wins takes
    // the floor, while after 1 win it makes only 2 and the floor is lost.
    const int wonBefore = match_.oneForAllTeams;
    const int team = Team();
    match_.IncreaseOneForAllTeam(index);
    // The last bout won wins the floor only as its deciding win.
    if (lastBout && wonBefore != team - 1) match_.StartLoseOneForAll();
  } else if (lastBout) {
    // Enough wins would have ended the floor earlier, so losing the last bout always means too
    // few.
    match_.StartLoseOneForAll();
  } else {
    match_.DecreaseOneForAllTeam(index);
  }
}

void OneForAllMatch::IncreaseOneForAllTeam(int index) {
  match_.oneForAllTeams += 1;
  match_.oneForAllTeamDie += 1;
  screens().IncreaseTeams(index);
  // Winning early is possible: with a team of 2, the second win ends the floor while other bouts
  // are still open.
  if (match_.oneForAllTeams >= Team()) {
    engine::Time::SetTimeScale(0);
    StopCountTimeOneForAll();
    match_.StartWinOneForAll();
  }
}

void OneForAllMatch::DecreaseOneForAllTeam(int index) {
  match_.oneForAllTeamDie += 1;
  screens().DecreaseTeams(index);
}

void OneForAllMatch::StartWinOneForAll() {
  Decide();
  GameManager& profile = *GameManager::ins;
  // The floor just won is kept aside for the claim screen, because the next line moves the profile
  // on. Floors count from 0, so after the last one the stored number equals floorCount and the
  // tower mission advances.
  const int won = profile.OneForAllFloor();
  profile.SetOneForAllFloor(won + 1);
  if (profile.OneForAllFloor() == profile.oneForAllRewardData.floorCount()) profile.AdvanceMission(MissionId::WinOneForAllTower);
  match_.StartRoutine(WinOneForAll(won));
}

void OneForAllMatch::StartLoseOneForAll() {
  Decide();
  match_.StartRoutine(LoseOneForAll());
  GameManager::ins->SetOneForAllFloor(0);
}

// Stopping the countdown matters as much as the flag: if it ran on, it could expire after a win
// and start a loss as well.
void OneForAllMatch::Decide() {
  decided_ = true;
  StopCountTimeOneForAll();
  screens().DisablePause();
}

void OneForAllMatch::StartCountTimeOneForAll() {
  // Any earlier countdown is stopped first, so that two never run side by side and the handle
  // refers to the current one.
  StopCountTimeOneForAll();
  match_.countTimeOneForAll = match_.StartRoutine(CountTimeOneForAll());
}

void OneForAllMatch::StopCountTimeOneForAll() { match_.StopRoutine(match_.countTimeOneForAll); }

engine::Routine OneForAllMatch::CountTimeOneForAll() {
  using std::chrono::seconds;
  // The display runs from 30 to 1, and time is up one second after the 1 appears. The wait is in
  // game time, so a pause holds the countdown too.
  for (seconds remaining(static_cast<int>(GameController::timeOneForAll)); remaining > seconds(0); remaining -= seconds(1)) {
    screens().UpdateTextCount(remaining);
    co_await engine::WaitSeconds(1);
  }
  engine::Time::SetTimeScale(0);
  // Through Decide this call leads to StopRoutine on this very routine, so nothing that matters
  // may follow it.
  match_.StartLoseOneForAll();
}

OneForAllScreens& OneForAllMatch::screens() {
  assert(match_.screens.oneForAll && "a one-for-all floor runs only once its screens are registered");
  return *match_.screens.oneForAll;
}

// The stored floor must be one the tower has. StartOneForAll checks that, but it no longer holds
// once the last floor has been won.
int OneForAllMatch::Team() const {
  const GameManager& profile = *GameManager::ins;
  return profile.oneForAllRewardData.Floor(profile.OneForAllFloor())->team;
}

engine::Routine OneForAllMatch::WinOneForAll(int floor) {
  return EndMatch(match_, {kResultPause, ClipType::win, true, [this, floor] {
                             screens().ShowModeMenu();
                             screens().ShowClaim(floor);
                           }});
}

// When this result shows, StartLoseOneForAll has already put the profile back to floor 0, so the
// floor that was lost cannot be read from it.
engine::Routine OneForAllMatch::LoseOneForAll() {
  return EndMatch(match_, {kResultPause, ClipType::lose, true, [this] {
                             screens().ShowModeMenu();
                             screens().ShowLose();
                           }});
}
