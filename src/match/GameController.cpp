#include "match/GameController.h"

#include <algorithm>
#include <limits>

#include "audio/AudioManager.h"
#include "fighters/AI.h"
#include "fighters/GetInput.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Clock.h"
#include "platform/ui/Widgets.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"
#include "scene/SingleInstance.h"
#include "ui/hud/IngameField.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIPause.h"
#include "ui/hud/UIReady.h"
#include "ui/hud/UITwoPlayerIngame.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UITwoPlayer.h"
#include "ui/modes/UITwoPlayerEndGame.h"

using engine::Handle;
using engine::Object;

engine::Handle<GameController> GameController::ins;

namespace {
constexpr float kMatchCameraSize = 3.6f;
constexpr float kPairHeight = 1.5f;
constexpr double kRallyPause = 2.2;   // real seconds between a point and the next rally
constexpr double kResultPause = 1.1;  // real seconds between the last point and the result
constexpr int kShakeSteps = 28;
constexpr float kShakeReach = 0.1f;
constexpr double kShakeStep = 0.017;

engine::Random& MatchRandom(const engine::Scene& scene) { return scene.RequireService<engine::Random>(); }
}  // namespace

void GameController::OnStart() { ClaimSingleInstance(ins, *this); }

// --- arena, pairs, camera -------------------------------------------------------------------

void GameController::ChangeMap(int mapId, int mapType) {
  for (size_t m = 0; m < maps.size(); ++m)
    for (size_t v = 0; v < maps[m].maps.size(); ++v)
      if (Object* variant = maps[m].maps[v].get())
        variant->SetActive(static_cast<int>(m) == mapId && static_cast<int>(v) == mapType);
  for (size_t m = 0; m < bgs.size(); ++m)
    if (Object* bg = bgs[m].get()) bg->SetActive(static_cast<int>(m) == mapId);
}

void GameController::ChangePlayer(Player& player, int id) {
  const auto& characters = GameManager::ins->characterData.characterData;
  if (id < 0 || id >= static_cast<int>(characters.size())) return;
  const auto& sprites = characters[id].sprites;
  for (size_t i = 0; i < player.sprites.size() && i < sprites.size(); ++i)
    if (engine::SpriteRenderer* renderer = player.sprites[i].get())
      renderer->sprite = engine::ui::widgets::Art(scene(), sprites[i]);
}

void GameController::ClearPlayer() {
  for (const Handle<Object>& pair : p)
    if (Object* o = pair.get()) scene().Destroy(*o);
  p.clear();
}

Object& GameController::CreatePair() { return scene().Instantiate(*playObject); }

void GameController::Place(Object& pair, float x, float y) { pair.transform().SetPosition({x, y, 0}); }

void GameController::Follow(Object& pair) {
  if (engine::CameraFollow* camera = mainCamera.get())
    if (Object* tracked = pair.GetComponent<PlayObject>()->obj.get()) camera->AddTarget(tracked, 1, 1, 0, {0, 0});
}

void GameController::SetCamera(float scale, float orthographicSize) {
  engine::CameraFollow* camera = mainCamera.get();
  if (!camera) return;
  camera->transform().SetLocalScale({scale, scale, scale});
  if (auto* lens = camera->object().GetComponent<engine::Camera>()) lens->orthographicSize = orthographicSize;
}

void GameController::DrivePair(Object& pair, bool leftHuman, bool rightHuman) {
  PlayObject* play = pair.GetComponent<PlayObject>();
  const std::pair<Player*, bool> drivers[] = {{play->left.get(), leftHuman}, {play->right.get(), rightHuman}};
  for (const auto& [fighter, human] : drivers) {
    if (!fighter) continue;
    if (AI* ai = fighter->ai.get()) ai->SetEnabled(!human);
    if (GetInput* input = fighter->getInput.get()) input->SetEnabled(human);
  }
}

// --- two-player set-up ----------------------------------------------------------------------

void GameController::Start2P() {
  AudioManager::ins->PlayAudioClip(ClipType::click, false);
  SetCamera(1, kMatchCameraSize);
  twoPlayerLeftPoint = twoPlayerRightPoint = 0;
  UI::ins->ChangeField(UIField::Ingame);
  UI::ins->ingame->ChangeField(IngameField::TwoPlayer);
  Restart2P();
}

void GameController::Restart2P() {
  isLeftPlayerWin = isRightPlayerWin = false;
  UI::ins->ingame->twoPlayer->EnablePause();
  engine::Random& random = MatchRandom(scene());
  int map = GameManager::ins->UsedMap();
  if (map == GameManager::ins->mapData.randomMapId()) map = random.RangeInt(0, static_cast<int>(maps.size()));
  const int variants = map >= 0 && map < static_cast<int>(maps.size()) ? static_cast<int>(maps[map].maps.size()) : 0;
  ChangeMap(map, random.RangeInt(0, variants));

  Object& pair = CreatePair();
  ClearPlayer();  // the new pair is not in the list yet, so it stays
  Place(pair, 0, kPairHeight);
  Follow(pair);
  PlayObject* play = pair.GetComponent<PlayObject>();
  if (Object* cd = play->cd.get()) cd->SetActive(false);
  ChangePlayer(*play->left, leftPlayerId);
  ChangePlayer(*play->right, rightPlayerId);
  DrivePair(pair, true, true);
  right = play->right;
  left = play->left;
  p.emplace_back(pair);
  UI::ins->ingame->ready->Show(true);
}

void GameController::Restart() { scene().LoadScene(1); }

// --- kicks, pause, shake --------------------------------------------------------------------

namespace {
void Kick(const Handle<Player>& fighter) {
  if (Player* p = fighter.get()) p->AddForce();
}
}  // namespace

void GameController::JumpLeft() { Kick(left); }
void GameController::JumpRight() { Kick(right); }
void GameController::JumpRight2() { Kick(right2); }
void GameController::JumpRight3() { Kick(right3); }
void GameController::JumpRight4() { Kick(right4); }

void GameController::Pause() {
  if (!pauseCallback_) {
    // The match runs on while the interstitial is up. Only a match still running is paused when
    // it closes: a rally decided meanwhile already stands frozen (behind the next ready prompt,
    // which the pause screen would cover), and a match that ended has left for the menus, whose
    // waits run on game time and would stand still for good.
    pauseCallback_ = [] {
      if (engine::Time::timeScale() == 0 || !UI::ins->ingame->object().activeInHierarchy()) return;
      engine::Time::SetTimeScale(0);
      UI::ins->ingame->pause->Show(true);
    };
  }
  scene().RequireService<engine::AdService>().ShowInterstitial(pauseCallback_);
}

void GameController::Continue() {
  engine::Time::SetTimeScale(1);
  UI::ins->ingame->pause->Show(false);
}

void GameController::StartVibrateCam() { StartRoutine(VibrateCam()); }

engine::Routine GameController::VibrateCam() {
  for (int i = 0; i < kShakeSteps; ++i) {
    engine::Random& random = MatchRandom(scene());
    if (engine::CameraFollow* camera = mainCamera.get()) {
      const engine::Vec3 at = camera->transform().position();
      camera->transform().SetPosition(
          at + engine::Vec3(random.RangeFloat(-kShakeReach, kShakeReach), random.RangeFloat(-kShakeReach, kShakeReach), 0));
    }
    co_await engine::WaitRealtime(kShakeStep);
  }
}

// --- two-player scoring ---------------------------------------------------------------------

void GameController::IncreaseLeftScore2P() { ScorePoint2P(true); }
void GameController::IncreaseRightScore2P() { ScorePoint2P(false); }

void GameController::ScorePoint2P(bool leftScored) {
  int32_t& points = leftScored ? twoPlayerLeftPoint : twoPlayerRightPoint;
  points += 1;
  AudioManager::ins->PlayAudioClip(ClipType::slotwin, false);
  UITwoPlayerIngame& hud = *UI::ins->ingame->twoPlayer;
  if (leftScored)
    hud.IncreaseLeftScore();
  else
    hud.IncreaseRightScore();
  hud.DisablePause();
  engine::Time::SetTimeScale(0);
  if (points < kWinningPoints) {
    StartRoutine(WaitRestart2P());
  } else {
    StartRoutine(Endgame2P());
    isLeftWin = leftScored;
    GameManager::ins->AdvanceMission(MissionId::FinishTwoPlayerMatch);
  }
}

engine::Routine GameController::WaitRestart2P() {
  co_await engine::WaitRealtime(kRallyPause);
  Restart2P();
}

engine::Routine GameController::Endgame2P() {
  co_await engine::WaitRealtime(kResultPause);
  scene().RequireService<engine::AdService>().ShowInterstitial([this] {
    engine::Time::SetTimeScale(1);
    scene().RequireService<engine::AdService>().ShowBanner();
    AudioManager::ins->PlayAudioClip(ClipType::win, false);
    ClearPlayer();
    UI::ins->ChangeField(UIField::MainMenu);
    UIMainMenu& menu = *UI::ins->mainMenu;
    menu.ChangeField(MainMenuField::TwoPlayer);
    menu.twoPlayer->Show(true);
    menu.twoPlayer->endgame->Show(true, isLeftWin);
    AudioManager::ins->StopMusic();
  });
}

// --- balances -------------------------------------------------------------------------------

// One rule for both balances. Sums are taken in 64 bits: a spend of INT_MIN or a gain past
// INT_MAX must not wrap around and hand out (or take away) a fortune.
struct GameController::Balance {
  int (GameManager::*get)() const;
  void (GameManager::*set)(int);
  ClipType sound;
  void (UIGeneral::*countUp)(int, int);
};

void GameController::ChangeBalance(const Balance& balance, int value, const std::function<void(bool)>& callback) {
  GameManager& profile = *GameManager::ins;
  const int old = (profile.*balance.get)();
  const int64_t wanted = int64_t(old) + value;
  if (wanted < 0) return;
  const int now = static_cast<int>(std::min<int64_t>(wanted, std::numeric_limits<int>::max()));
  AudioManager::ins->PlayAudioClip(balance.sound, false);
  if (callback) callback(true);
  (profile.*balance.set)(now);
  UIGeneral* bar = UI::ins ? UI::ins->mainMenu->general.get() : nullptr;
  if (bar && bar->object().activeInHierarchy()) (bar->*balance.countUp)(old, now);
}

void GameController::UpdateCoin(int value, const std::function<void(bool)>& callback) {
  ChangeBalance({&GameManager::Coin, &GameManager::SetCoin, ClipType::coin, &UIGeneral::UpdateCoin}, value, callback);
}

void GameController::UpdateDiamond(int value, const std::function<void(bool)>& callback) {
  ChangeBalance({&GameManager::Diamond, &GameManager::SetDiamond, ClipType::diamond, &UIGeneral::UpdateDiamond}, value,
                callback);
}

void GameController::StopCountTimeOneForAll() { StopRoutine(countTimeOneForAll); }
