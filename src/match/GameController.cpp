/*
 * Shows the arena, creates and clears fighter pairs, aims the camera and turns button presses into
 * kicks for whichever mode is being played. Landings go to the rule object picked by gameMode, and
 * the mode objects call back into the controller's operations, so p, the fighter handles and the
 * counters are state they share. A set-up has to choose the arena and clear old pairs before it
 * creates new ones and adds them to p. A landing whose pair is no longer in p is dropped.
 */
#include "match/GameController.h"

#include <algorithm>
#include <cassert>

#include "fighters/AI.h"
#include "fighters/GetInput.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/ArenaView.h"
#include "match/HeadLanding.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Clock.h"
#include "platform/ui/Widgets.h"
#include "profile/GameManager.h"
#include "scene/SingleInstance.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIPause.h"
#include "ui/hud/UIReady.h"
#include "ui/menus/UI.h"

using engine::Handle;
using engine::Object;

engine::Handle<GameController> GameController::ins;

namespace {
constexpr int kShakeSteps = 28;
constexpr float kShakeReach = 0.1f;
constexpr double kShakeStep = 0.017;

// Shows variant `mapType` of map `mapId` of one layout's arenas and hides all the others.
void ShowVariant(const std::vector<Map>& arenas, int mapId, int mapType) {
  // No index equals -1, so a mapId of -1 hides the whole layout.
  for (size_t m = 0; m < arenas.size(); ++m)
    for (size_t v = 0; v < arenas[m].maps.size(); ++v)
      if (Object* variant = arenas[m].maps[v].get())
        variant->SetActive(static_cast<int>(m) == mapId && static_cast<int>(v) == mapType);
}
}  // namespace

void GameController::OnStart() { ClaimSingleInstance(ins, *this); }

// --- the modes ------------------------------------------------------------------------------

void GameController::Start2P() { twoPlayer_.Start2P(); }
void GameController::Restart2P() { twoPlayer_.Restart2P(); }
void GameController::StartOnline() { online_.StartOnline(); }
void GameController::RestartOnline() { online_.RestartOnline(); }
void GameController::StartRumble() { rumble_.StartRumble(); }
void GameController::StartOneForAll() { oneForAll_.StartOneForAll(); }
void GameController::Restart() { scene().LoadScene(1); }

MatchMode& GameController::ModeRule() {
  switch (gameMode) {
    case GameMode::TwoPlayer: return twoPlayer_;
    case GameMode::Online: return online_;
    case GameMode::Rumble: return rumble_;
    case GameMode::OneForAll: return oneForAll_;
  }
  // Where asserts are compiled out, a value outside the four modes falls through to the two-player
  // rule.
  assert(false && "a game mode without its rule");
  return twoPlayer_;
}

void GameController::HeadDown(const HeadLanding& landing) {
  // A pair cleared in this frame (the player left the match) still steps once before it is
  // destroyed at the frame's end: its landing decides nothing.
  if (landing.pair && !IsLive(*landing.pair)) return;
  ModeRule().HeadDown(landing);
}

// Pairs are compared by the identity of their object, not by index, because indices repeat from
// one match to the next.
bool GameController::IsLive(const PlayObject& pair) const {
  return std::any_of(p.begin(), p.end(), [&](const Handle<Object>& live) { return live.get() == &pair.object(); });
}

void GameController::IncreaseLeftScore2P() { twoPlayer_.ScorePoint(true); }
void GameController::IncreaseRightScore2P() { twoPlayer_.ScorePoint(false); }
void GameController::IncreaseLeftScoreOnline() { online_.ScorePoint(true); }
void GameController::IncreaseRightScoreOnline() { online_.ScorePoint(false); }
void GameController::StartWinOnline() { online_.StartWinOnline(); }

void GameController::DecreaseTeamsRumble(int index) { rumble_.DecreaseTeamsRumble(index); }
void GameController::StartWinRumble() { rumble_.StartWinRumble(); }
void GameController::StartLoseRumble() { rumble_.StartLoseRumble(); }

void GameController::IncreaseOneForAllTeam(int index) { oneForAll_.IncreaseOneForAllTeam(index); }
void GameController::DecreaseOneForAllTeam(int index) { oneForAll_.DecreaseOneForAllTeam(index); }
void GameController::StartWinOneForAll() { oneForAll_.StartWinOneForAll(); }
void GameController::StartLoseOneForAll() { oneForAll_.StartLoseOneForAll(); }
void GameController::StartCountTimeOneForAll() { oneForAll_.StartCountTimeOneForAll(); }
void GameController::StopCountTimeOneForAll() { oneForAll_.StopCountTimeOneForAll(); }

// --- arena, pairs, camera -------------------------------------------------------------------

void GameController::ChangeMap(int mapId, int mapType) {
  // gameMode selects the layout, so it has to be set before this call. For map 2, variant 0 in
  // one-for-all, the first call below gets -1 and hides all of maps, and the second shows
  // oneForAllMaps[2].maps[0].
  const bool fourBouts = gameMode == GameMode::OneForAll;
  ShowVariant(maps, fourBouts ? -1 : mapId, mapType);
  ShowVariant(oneForAllMaps, fourBouts ? mapId : -1, mapType);
  for (size_t m = 0; m < bgs.size(); ++m)
    if (Object* bg = bgs[m].get()) bg->SetActive(static_cast<int>(m) == mapId);
}

int GameController::VariantCount(int mapId) const {
  const std::vector<Map>& arenas = gameMode == GameMode::OneForAll ? oneForAllMaps : maps;
  return mapId >= 0 && mapId < static_cast<int>(arenas.size()) ? static_cast<int>(arenas[mapId].maps.size()) : 0;
}

void GameController::ChangePlayer(Player& player, int id) {
  const auto& characters = GameManager::ins->characterData.characterData;
  // An id outside the character list leaves the fighter's present sprites in place.
  if (id < 0 || id >= static_cast<int>(characters.size())) return;
  const auto& sprites = characters[id].sprites;
  // Renderers and sprites are matched by position (head, leg, foot), and the shorter list sets how
  // many are replaced.
  for (size_t i = 0; i < player.sprites.size() && i < sprites.size(); ++i)
    if (engine::SpriteRenderer* renderer = player.sprites[i].get())
      renderer->sprite = engine::ui::widgets::Art(scene(), sprites[i]);
}

void GameController::ClearPlayer() {
  for (const Handle<Object>& pair : p)
    if (Object* o = pair.get()) scene().Destroy(*o);
  // The list empties at once while the objects last until the frame ends. In that gap IsLive
  // already answers false, which is how HeadDown ignores late landings.
  p.clear();
}

// The caller must add the result to p. Until then ClearPlayer would not destroy the pair and
// HeadDown would ignore its landings. The template must have been set through SetPairTemplate
// first.
Object& GameController::CreatePair(float x) {
  Object& pair = scene().Instantiate(*playObject);
  pair.transform().SetPosition({x, kPairHeight, 0});
  return pair;
}

void GameController::Follow(Object& pair) {
  engine::CameraFollow* camera = mainCamera.get();
  if (!camera) return;
  if (Object* tracked = pair.GetComponent<PlayObject>()->obj.get()) camera->AddTarget(tracked, 1, 1, 0, {0, 0});
  // The frame comes from whichever variant is active now, so ChangeMap has to run before this.
  // Only maps is searched: one-for-all sets its own fixed frame instead.
  for (const Map& map : maps)
    for (const Handle<Object>& variant : map.maps)
      if (variant && variant->activeSelf())
        if (const ArenaView* view = variant->GetComponent<ArenaView>()) camera->SetFrame(view->frame);
}

void GameController::SetCamera(float scale, float orthographicSize) {
  engine::CameraFollow* camera = mainCamera.get();
  if (!camera) return;
  // The previous arena's frame is dropped here, so a caller that wants a fixed frame must set it
  // after this call, as StartOneForAll does.
  camera->ClearFrame();
  camera->transform().SetLocalScale({scale, scale, scale});
  if (auto* lens = camera->object().GetComponent<engine::Camera>()) lens->orthographicSize = orthographicSize;
}

void GameController::DrivePair(Object& pair, bool leftHuman, bool rightHuman) {
  PlayObject* play = pair.GetComponent<PlayObject>();
  const std::pair<Player*, bool> drivers[] = {{play->left.get(), leftHuman}, {play->right.get(), rightHuman}};
  for (const auto& [fighter, human] : drivers) {
    if (!fighter) continue;
    // The two switches always get opposite values, so a fighter that has both components is
    // steered by just one of them.
    if (AI* ai = fighter->ai.get()) ai->SetEnabled(!human);
    if (GetInput* input = fighter->getInput.get()) input->SetEnabled(human);
  }
}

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
  // The callback is built on the first pause and reused. It captures nothing and reads the match's
  // state only when the interstitial closes, not when the button was pressed.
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

// A pause opened over the ready prompt goes back to the prompt's freeze: unfrozen here, the
// match would take a physics step before the prompt froze it again.
void GameController::Continue() {
  if (!UI::ins->ingame->ready->object().activeSelf()) engine::Time::SetTimeScale(1);
  UI::ins->ingame->pause->Show(false);
}

void GameController::StartVibrateCam() { StartRoutine(VibrateCam()); }

// The waits use real time, so the shake also plays while the time scale is 0. It lasts about 28 *
// 0.017 = 0.48 seconds.
engine::Routine GameController::VibrateCam() {
  for (int i = 0; i < kShakeSteps; ++i) {
    engine::Random& random = scene().RequireService<engine::Random>();
    if (engine::CameraFollow* camera = mainCamera.get()) {
      // Each offset is added to wherever the camera is at that step, and no starting position is
      // kept or restored here. The camera is fetched anew each time because it may disappear
      // between steps.
      const engine::Vec3 at = camera->transform().position();
      camera->transform().SetPosition(
          at + engine::Vec3(random.RangeFloat(-kShakeReach, kShakeReach), random.RangeFloat(-kShakeReach, kShakeReach), 0));
    }
    co_await engine::WaitRealtime(kShakeStep);
  }
}
