/*
 * Runs the online mode on top of the rally loop: it supplies the arena, the opponent and the score
 * counters, and turns points and results into mission progress. StartOnline zeroes the score and
 * puts up the first rally; after that the base class calls back in here for each point, for the
 * next rally and, at the fifth point, for the end. The score lives in the controller, so it
 * carries over from rally to rally.
 */
#include "match/OnlineMatch.h"

#include <cassert>

#include "match/GameController.h"
#include "match/MatchEnd.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"

void OnlineMatch::StartOnline() {
  if (!MatchScreens::Ready(match_.screens.online.get(), "online")) return;
  match_.SetCamera(1, GameController::kMatchCameraSize);
  match_.onlineLeftPoint = match_.onlineRightPoint = 0;
  screens().ShowHud();
  RestartOnline();
  // Recorded before anything of this match moves a mission: the result screens mark the
  // missions that moved since.
  match_.lastMissionValue.clear();
  for (const Mission& mission : GameManager::ins->Missions()) match_.lastMissionValue.push_back(mission.curValue);
  GameManager::ins->AdvanceMission(MissionId::StartOnline);
  GameManager::ins->AdvanceMission(MissionId::StartOnlineAgain);
}

void OnlineMatch::RestartOnline() {
  // Drawn anew for each rally, so the same arena can come up twice running. The draw is used as an
  // index into maps and has to stay below its size.
  const int map = match_.scene().RequireService<engine::Random>().RangeInt(0, static_cast<int>(match_.maps.size()));
  NewRally({map, match_.onlineEnemyId, GameManager::ins->UsedCharacter(), false, true});
}

void OnlineMatch::StartWinOnline() {
  GameManager& profile = *GameManager::ins;
  profile.AdvanceMission(MissionId::WinOnline);
  profile.AdvanceMission(MissionId::WinOnlineAgain);
  profile.AdvanceMission(MissionId::WinOnlineThird);
  // Left is the computer, so this holds only for a win of 5 to 0.
  if (match_.onlineLeftPoint == 0) profile.AdvanceMission(MissionId::WinOnlineFlawless);
  match_.StartRoutine(WinOnline());
}

OnlineScreens& OnlineMatch::screens() {
  assert(match_.screens.online && "an online match runs only once its screens are registered");
  return *match_.screens.online;
}

// A reference, because ScorePoint raises the controller's own counter through it and then compares
// that with the winning score.
int32_t& OnlineMatch::Points(bool left) { return left ? match_.onlineLeftPoint : match_.onlineRightPoint; }

void OnlineMatch::Score(bool leftScored) {
  if (leftScored)
    match_.IncreaseLeftScoreOnline();
  else
    match_.IncreaseRightScoreOnline();
}

void OnlineMatch::CloseWayOut() {
  screens().HideLeaveDialog();
  screens().DisableHome();
}

void OnlineMatch::OpenWayOut() { screens().EnableHome(); }

void OnlineMatch::PointScored(bool leftScored) {
  // The fifth point passes here too, before End, so a won match advances both score missions five
  // times and then the win missions.
  if (leftScored) return;  // the computer's point
  GameManager::ins->AdvanceMission(MissionId::ScoreOnline);
  GameManager::ins->AdvanceMission(MissionId::ScoreOnlineAgain);
}

void OnlineMatch::End(bool leftWon) {
  // The left side winning means the player lost. A loss moves no mission, so its routine starts
  // directly.
  if (leftWon)
    match_.StartRoutine(LoseOnline());
  else
    match_.StartWinOnline();
}

engine::Routine OnlineMatch::WinOnline() {
  return EndMatch(match_, {kResultPause, ClipType::win, false, [this] {
                             screens().ShowModeMenu();
                             screens().ShowWin();
                           }});
}

engine::Routine OnlineMatch::LoseOnline() {
  return EndMatch(match_, {kResultPause, ClipType::lose, false, [this] {
                             screens().ShowModeMenu();
                             screens().ShowLose();
                           }});
}
