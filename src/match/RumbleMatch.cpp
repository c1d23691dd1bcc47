#include "match/RumbleMatch.h"

#include <cassert>
#include <cstdio>

#include "fighters/Ground.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "match/HeadLanding.h"
#include "match/MatchEnd.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"

namespace {
// A computer team stands at x = -4, -3 or 3: drawn from [-4, 4) until it falls outside [-2, 2].
int DrawComputerTeamX(engine::Random& random) {
  int x = 0;
  do x = random.RangeInt(-4, 4);
  while (x >= -2 && x <= 2);
  return x;
}
}  // namespace

void RumbleMatch::StartRumble() {
  if (!MatchScreens::Ready(match_.screens.rumble.get(), "rumble")) return;
  const GameManager& profile = *GameManager::ins;
  const int step = profile.RumbleMap();
  if (step < 0 || step >= static_cast<int>(profile.rumbleData.rumbleData.size())) {
    // The ladder's screen turns a finished ladder (7) back to its first map before a fight.
    std::fprintf(stderr, "kickpals: rumble map %d is not a step of the ladder; the rumble does not start\n", step);
    return;
  }
  match_.ChangeMap(profile.rumbleRewardData.rumbleRewardData[step].mapId, 0);
  match_.ClearPlayer();
  const int teams = profile.rumbleData.rumbleData[step].characterNumber;
  match_.rumbleTeams = teams;
  match_.SetCamera(1, GameController::kMatchCameraSize);

  engine::Random& random = match_.scene().RequireService<engine::Random>();
  const int characters = static_cast<int>(profile.characterData.characterData.size());
  for (int k = 1; k < teams; ++k) {
    engine::Object& pair = match_.CreatePair(static_cast<float>(DrawComputerTeamX(random)));
    PlayObject& play = *pair.GetComponent<PlayObject>();
    if (engine::Object* cd = play.cd.get()) cd->SetActive(false);
    match_.ChangePlayer(*play.left, random.RangeInt(0, characters));
    match_.ChangePlayer(*play.right, random.RangeInt(0, characters));
    match_.DrivePair(pair, false, false);
    match_.p.emplace_back(pair);
    play.index = k;
  }
  engine::Object& own = match_.CreatePair(0);
  PlayObject& play = *own.GetComponent<PlayObject>();
  if (engine::Object* cd = play.cd.get()) cd->SetActive(true);
  match_.p.emplace_back(own);
  match_.ChangePlayer(*play.left, random.RangeInt(0, characters));
  match_.ChangePlayer(*play.right, profile.UsedCharacter());
  match_.DrivePair(own, false, true);
  play.index = 0;
  match_.right = play.right;
  match_.Follow(own);
  decided_ = false;
  screens().ShowHud();
}

void RumbleMatch::HeadDown(const HeadLanding& landing) {
  if (decided_ || !landing.fighter || !landing.pair) return;
  Player& fighter = *landing.fighter;
  if (fighter.isTrigger) return;
  fighter.isTrigger = true;
  landing.floor.RemoveFallen(fighter);
  match_.DecreaseTeamsRumble(landing.pair->index);
}

void RumbleMatch::DecreaseTeamsRumble(int index) {
  match_.rumbleTeams -= 1;
  screens().DecreaseTeam();
  if (index == 0) {
    engine::Time::SetTimeScale(0);
    match_.StartLoseRumble();
  } else if (match_.rumbleTeams == 1) {
    match_.StartWinRumble();
  }
}

void RumbleMatch::StartWinRumble() {
  decided_ = true;
  GameManager& profile = *GameManager::ins;
  profile.SetRumbleMap(profile.RumbleMap() + 1);
  screens().ShowConfetti();
  screens().Win();
  if (profile.RumbleMap() == static_cast<int>(profile.rumbleData.rumbleData.size()))
    profile.AdvanceMission(MissionId::WinRumbleLadder);
  engine::Time::SetTimeScale(0);
  match_.StartRoutine(WinRumble());
}

void RumbleMatch::StartLoseRumble() {
  decided_ = true;
  GameManager::ins->SetRumbleMap(0);
  engine::Time::SetTimeScale(0);
  match_.StartRoutine(LoseRumble());
}

RumbleScreens& RumbleMatch::screens() {
  assert(match_.screens.rumble && "a rumble runs only once its screens are registered");
  return *match_.screens.rumble;
}

engine::Routine RumbleMatch::WinRumble() {
  return EndMatch(match_, {kWinPause, ClipType::win, true, [this] {
                             screens().ShowModeMenu();
                             screens().ShowClaim();
                           }});
}

engine::Routine RumbleMatch::LoseRumble() {
  return EndMatch(match_, {kLosePause, ClipType::lose, true, [this] {
                             screens().ShowModeMenu();
                             screens().ShowLose();
                           }});
}
