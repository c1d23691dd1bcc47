/*
 * Fills the game scene with its pooled objects, services and fighter field, and offers it as the
 * second of two scene builders. The profile and audio services come before Init, which is handed a
 * handle to each of them.
 */
#include "scene/GameScene.h"

#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "match/Init.h"
#include "platform/core/Object.h"
#include "profile/GameManager.h"
#include "scene/Poolers.h"
#include "scene/Services.h"
#include "scene/fighters/FighterSandbox.h"

namespace {

void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  scene.CreateObject("Poolers").AddComponent<Poolers>();
  GameManager& profile = CreateProfileService(scene, options.dataDirectory);
  AudioManager& audio = CreateAudioService(scene, options.dataDirectory);
  auto& init = scene.CreateObject("Init").AddComponent<Init>();
  init.gameManager = engine::Handle<GameManager>(profile);
  init.audioManager = engine::Handle<AudioManager>(audio);

  BuildFighterSandbox(scene, SandboxOptions{options.dataDirectory, options.keysDrive, options.onRallyDecided});
}

}  // namespace

std::vector<engine::SceneBuilder> GameSceneList(const GameSceneOptions& options) {
  // The second builder keeps its own copy of the options, because it can run after the caller's
  // reference has gone.
  return {[](engine::Scene& scene) { scene.LoadScene(1); },
          [options](engine::Scene& scene) { BuildGameScene(scene, options); }};
}
