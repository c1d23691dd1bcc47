/*
 * Runs a two-player match on top of RallyMatch. Start2P clears the points and shows the HUD, then
 * hands over to Restart2P, which sets up a rally and is also what the Restart override calls. End
 * starts the closing routine, whose callback brings up the mode menu and then the end screen.
 */
#include "match/TwoPlayerMatch.h"

#include <cassert>

#include "audio/AudioManager.h"
#include "fighters/PlayObject.h"
#include "match/GameController.h"
#include "match/MatchEnd.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"

void TwoPlayerMatch::Start2P() {
  // screens() asserts on missing screens, so Ready has to be asked first.
  if (!MatchScreens::Ready(match_.screens.twoPlayer.get(), "two-player")) return;
  AudioManager::ins->PlayAudioClip(ClipType::click, false);
  match_.SetCamera(1, GameController::kMatchCameraSize);
  // Restart2P does not touch the points, so they carry over from rally to rally.
  match_.twoPlayerLeftPoint = match_.twoPlayerRightPoint = 0;
  screens().ShowHud();
  Restart2P();
}

void TwoPlayerMatch::Restart2P() {
  const GameManager& profile = *GameManager::ins;
  int map = profile.UsedMap();
  // The random entry is turned into a map on each call, so a restart may change the arena.
  if (map == profile.mapData.randomMapId())
    map = match_.scene().RequireService<engine::Random>().RangeInt(0, static_cast<int>(match_.maps.size()));
  PlayObject& pair = NewRally({map, match_.leftPlayerId, match_.rightPlayerId, true, false});
  match_.left = pair.left;
}

TwoPlayerScreens& TwoPlayerMatch::screens() {
  assert(match_.screens.twoPlayer && "a two-player match runs only once its screens are registered");
  return *match_.screens.twoPlayer;
}

int32_t& TwoPlayerMatch::Points(bool left) { return left ? match_.twoPlayerLeftPoint : match_.twoPlayerRightPoint; }

void TwoPlayerMatch::Score(bool leftScored) {
  if (leftScored)
    match_.IncreaseLeftScore2P();
  else
    match_.IncreaseRightScore2P();
}

void TwoPlayerMatch::CloseWayOut() { screens().DisablePause(); }
void TwoPlayerMatch::OpenWayOut() { screens().EnablePause(); }

void TwoPlayerMatch::End(bool leftWon) {
  match_.StartRoutine(Endgame2P());
  match_.isLeftWin = leftWon;
  GameManager::ins->AdvanceMission(MissionId::FinishTwoPlayerMatch);
}

engine::Routine TwoPlayerMatch::Endgame2P() {
  // The callback reads isLeftWin when it is called, not when the routine is made: End stores it
  // after StartRoutine.
  return EndMatch(match_, {kResultPause, ClipType::win, true, [this] {
                             screens().ShowModeMenu();
                             screens().ShowEndGame(match_.isLeftWin);
                           }});
}
