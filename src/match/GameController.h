#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "match/GameMode.h"
#include "match/MatchScreens.h"
#include "match/OneForAllMatch.h"
#include "match/OnlineMatch.h"
#include "match/RumbleMatch.h"
#include "match/RumbleSettings.h"
#include "match/TwoPlayerMatch.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"

namespace engine {
class CameraFollow;
class Object;
}  // namespace engine
class Player;
class PlayObject;
struct HeadLanding;

// The arena variants of one map; exactly one variant of one map is active during a match.
struct Map {
  std::vector<engine::Handle<engine::Object>> maps;
};

// The match controller: which arena is shown, the live fighter pairs, the camera of a match,
// the per-mode counters and the kicks the in-match buttons call. One instance for the whole run.
// Each mode plays by its own rule (TwoPlayerMatch, OnlineMatch, RumbleMatch, OneForAllMatch),
// reached through the operations below; the floor hands every head landing to HeadDown.
class GameController : public engine::Component {
 public:
  static engine::Handle<GameController> ins;

  int32_t oneForAllMap = 0;
  GameMode gameMode = GameMode::TwoPlayer;
  const engine::Template* playObject = nullptr;  // the pair template (scene value)
  engine::Handle<Player> left;
  engine::Handle<Player> right, right2, right3, right4;
  int32_t twoPlayerLeftPoint = 0, twoPlayerRightPoint = 0;
  int32_t onlineLeftPoint = 0, onlineRightPoint = 0;  // left is the computer opponent
  int32_t oneForAllTeams = 0;
  int32_t rumbleTeams = 0;
  bool isLeftWin = false;  // who won the last two-player match
  static constexpr double timeOneForAll = 30;  // seconds; never changed
  engine::Handle<engine::CameraFollow> mainCamera;
  engine::RoutineHandle countTimeOneForAll;
  std::vector<engine::Handle<engine::Object>> p;  // the live pairs
  std::vector<Map> maps;  // per map id, its variants (scene value)
  // Per map id, its one-for-all arena (four bouts with their dividers, on the floor of the map's
  // first variant) as its one variant (scene value). ChangeMap shows these in one-for-all.
  std::vector<Map> oneForAllMaps;
  OneForAllView oneForAllView;  // the fixed camera over them (scene value)
  std::vector<engine::Handle<engine::Object>> bgs;  // per map id, its background (scene value)
  int32_t leftPlayerId = 0, rightPlayerId = 0;
  int32_t onlineEnemyId = 0;
  bool isLeftPlayerWin = false, isRightPlayerWin = false;  // the current rally is decided
  int32_t oneForAllTeamDie = 0;
  std::vector<int32_t> lastMissionValue;
  RumbleSettings rumbleSettings;  // how a rumble puts its teams up (scene value)
  // Where each mode's match shows itself (registered by the screens' builder).
  MatchScreens screens;

  static constexpr int kWinningPoints = 5;
  static constexpr float kMatchCameraSize = 3.6f;  // every mode but one-for-all
  static constexpr float kPairHeight = 1.5f;        // where every pair is put up

  // The single-instance rule; nothing else.
  void OnStart();
  // Keeps the pair template for the whole run and points playObject at it (scene set-up).
  void SetPairTemplate(engine::Template pairTemplate) {
    pairTemplate_ = std::move(pairTemplate);
    playObject = &pairTemplate_;
  }

  // Set-up and restart of each mode's match; a mode whose screens are not registered does not
  // start (MatchScreens).
  void Start2P();
  void Restart2P();
  void StartOnline();
  void RestartOnline();
  void StartRumble();
  void StartOneForAll();
  // Reloads the scene at index 1 of the scene list.
  void Restart();

  // Shows variant `mapType` of map `mapId` and its background, every other arena hidden; in
  // one-for-all from oneForAllMaps, otherwise from maps. Ids outside the lists show no arena.
  void ChangeMap(int mapId, int mapType);
  // Variants of map `mapId` in the current mode's arenas; 0 for an id outside them.
  int VariantCount(int mapId) const;
  void ChangePlayer(Player& player, int id);
  // Who steers each fighter of a pair: a human one by keys and buttons, a computer one by its AI.
  void DrivePair(engine::Object& pair, bool leftHuman, bool rightHuman);
  // A new pair from the template, put up at (x, kPairHeight); not yet one of the live pairs.
  engine::Object& CreatePair(float x);
  // The camera follows the pair's tracked body too, framed on the arena shown (ArenaView): the
  // whole arena between its walls in view at any screen shape.
  void Follow(engine::Object& pair);
  // The camera of a mode's start; no arena frame until a pair is followed.
  void SetCamera(float scale, float orthographicSize);
  // Destroys every live pair (at the end of the frame).
  void ClearPlayer();

  // The in-match buttons. A fighter that no longer exists is not kicked.
  void JumpLeft();
  void JumpRight();
  void JumpRight2();
  void JumpRight3();
  void JumpRight4();

  // An interstitial first; once it has closed, the freeze and the pause screen, if the match
  // is still running then.
  void Pause();
  void Continue();
  void StartVibrateCam();
  engine::Routine VibrateCam();

  // The floor's hand-over: a head first touched a floor piece. The current mode decides, for
  // a live pair only.
  void HeadDown(const HeadLanding& landing);
  // The pair is one of this match's (in p), not one cleared away.
  bool IsLive(const PlayObject& pair) const;

  // Two-player and online scoring, called by the floor once the rally is decided: the left
  // side's point is the right fighter's head down, and the other way round.
  void IncreaseLeftScore2P();
  void IncreaseRightScore2P();
  void IncreaseLeftScoreOnline();
  void IncreaseRightScoreOnline();
  void StartWinOnline();

  // Rumble: a fighter of pair `index` counted out, and the two ends.
  void DecreaseTeamsRumble(int index);
  void StartWinRumble();
  void StartLoseRumble();

  // One-for-all: the bout of pair `index` won or lost by the player, the two ends, the countdown.
  void IncreaseOneForAllTeam(int index);
  void DecreaseOneForAllTeam(int index);
  void StartWinOneForAll();
  void StartLoseOneForAll();
  void StartCountTimeOneForAll();
  void StopCountTimeOneForAll();

  // Every balance change of the game. A spend larger than the balance changes nothing and
  // never calls back; otherwise the sound plays, the callback runs with true (still seeing the
  // old balance), the balance is stored and the currency bar counts when it is visible.
  void UpdateCoin(int value, const std::function<void(bool)>& callback = nullptr);
  void UpdateDiamond(int value, const std::function<void(bool)>& callback = nullptr);

 private:
  struct Balance;
  void ChangeBalance(const Balance& balance, int value, const std::function<void(bool)>& callback);
  MatchMode& ModeRule();

  std::function<void()> pauseCallback_;
  engine::Template pairTemplate_;
  TwoPlayerMatch twoPlayer_{*this};
  OnlineMatch online_{*this};
  RumbleMatch rumble_{*this};
  OneForAllMatch oneForAll_{*this};
};
