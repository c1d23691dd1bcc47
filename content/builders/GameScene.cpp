/*
 * Puts together the list of scene builders, where the first only loads scene 1 and the second
 * builds the game. That builder creates the services one after another, passes the match
 * controller on to the screens, whose match adapters are stored in it, and leaves pointers to all
 * four services in Init.
 */
#include "builders/GameScene.h"

#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "match/GameController.h"
#include "match/Init.h"
#include "platform/core/Object.h"
#include "platform/io/ContentError.h"
#include "profile/GameManager.h"
#include "builders/MatchService.h"
#include "scene/Poolers.h"
#include "builders/ScreenService.h"
#include "builders/Services.h"
#include "ui/menus/UI.h"

namespace {

void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  engine::Scene::BuildScope scope(scene);
  scene.CreateObject("Poolers").AddComponent<Poolers>();
  GameManager& profile = CreateProfileService(scene, options.dataDirectory);
  GameController& match = CreateMatchService(scene, options.dataDirectory);
  AudioManager& audio = CreateAudioService(scene, options.dataDirectory);
  UI& ui = CreateScreens(scene, match);
  // The profile marks its first run before the screens look for theirs: one key for both
  // would skip the name screen for ever.
  if (ui.key == profile.key)
    throw engine::ContentError("ui.json", "UI.values.key", "must differ from the profile's key \"" + profile.key + "\"");

  // Comes last, because the pointers need objects that already exist.
  auto& init = scene.CreateObject("Init").AddComponent<Init>();
  init.gameManager = &profile;
  init.gameController = &match;
  init.ui = &ui;
  init.audioManager = &audio;
}

}  // namespace

std::vector<engine::SceneBuilder> GameSceneList(const GameSceneOptions& options) {
  // The options are captured by copy, since the builder can run after the caller's reference is
  // gone.
  return {[](engine::Scene& scene) { scene.LoadScene(1); },
          [options](engine::Scene& scene) { BuildGameScene(scene, options); }};
}
