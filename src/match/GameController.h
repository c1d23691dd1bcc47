#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "match/GameMode.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"

namespace engine {
class CameraFollow;
class Object;
}  // namespace engine
class Player;

// The arena variants of one map; exactly one variant of one map is active during a match.
struct Map {
  std::vector<engine::Handle<engine::Object>> maps;
};

// The match controller: which arena is shown, the live fighter pairs, the camera of a match,
// the per-mode counters and the kicks the in-match buttons call. One instance for the whole run.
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
  std::vector<engine::Handle<engine::Object>> bgs;  // per map id, its background (scene value)
  int32_t leftPlayerId = 0, rightPlayerId = 0;
  int32_t onlineEnemyId = 0;
  bool isLeftPlayerWin = false, isRightPlayerWin = false;  // the current rally is decided
  int32_t oneForAllTeamDie = 0;
  std::vector<int32_t> lastMissionValue;

  static constexpr int kWinningPoints = 5;

  // The single-instance rule; nothing else.
  void OnStart();
  // Keeps the pair template for the whole run and points playObject at it (scene set-up).
  void SetPairTemplate(engine::Template pairTemplate) {
    pairTemplate_ = std::move(pairTemplate);
    playObject = &pairTemplate_;
  }

  // Set-up and restart of a two-player match.
  void Start2P();
  void Restart2P();
  // Reloads the scene at index 1 of the scene list.
  void Restart();

  void ChangeMap(int mapId, int mapType);
  void ChangePlayer(Player& player, int id);
  // Who steers each fighter of a pair: a human one by keys and buttons, a computer one by its AI.
  void DrivePair(engine::Object& pair, bool leftHuman, bool rightHuman);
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

  // Two-player scoring, called by the floor once the rally is decided.
  void IncreaseLeftScore2P();
  void IncreaseRightScore2P();
  engine::Routine WaitRestart2P();
  engine::Routine Endgame2P();

  // Every balance change of the game. A spend larger than the balance changes nothing and
  // never calls back; otherwise the sound plays, the callback runs with true (still seeing the
  // old balance), the balance is stored and the currency bar counts when it is visible.
  void UpdateCoin(int value, const std::function<void(bool)>& callback = nullptr);
  void UpdateDiamond(int value, const std::function<void(bool)>& callback = nullptr);

  void StopCountTimeOneForAll();

 private:
  struct Balance;
  void ChangeBalance(const Balance& balance, int value, const std::function<void(bool)>& callback);
  // A new pair from the template, at the template's position.
  engine::Object& CreatePair();
  void Place(engine::Object& pair, float x, float y);
  void Follow(engine::Object& pair);
  void SetCamera(float scale, float orthographicSize);
  void ScorePoint2P(bool leftScored);

  std::function<void()> pauseCallback_;
  engine::Template pairTemplate_;
};
