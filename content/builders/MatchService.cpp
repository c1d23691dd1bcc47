#include "builders/MatchService.h"

#include "fighters/Ground.h"
#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow.h"
#include "scene/BackdropHolder.h"
#include "builders/arenas/ArenaBuilder.h"
#include "builders/arenas/ArenaCatalog.h"
#include "builders/fighters/FighterTuning.h"
#include "builders/fighters/PairTemplate.h"

using engine::Object;

namespace {
constexpr float kCameraSize = 3.6f;
constexpr float kCameraZ = -10;

Object& HiddenArena(engine::Scene& scene, const ArenaCatalog& arenas, int map, int variant, const ArenaOptions& options,
                    const std::string& name) {
  Object& arena = BuildArena(scene, arenas, map, variant, options);
  arena.SetName("Arena " + name);
  arena.SetActive(false);
  return arena;
}
}  // namespace

GameController& CreateMatchService(engine::Scene& scene, const std::string& contentDataDirectory) {
  const FighterTuning tuning = FighterTuning::Load(contentDataDirectory);
  const ArenaCatalog arenas = ArenaCatalog::Load(contentDataDirectory);
  engine::Scene::BuildScope scope(scene);

  Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, kCameraZ});
  camera.AddComponent<engine::Camera>().orthographicSize = kCameraSize;
  auto& follow = camera.AddComponent<engine::CameraFollow>();

  Object& object = scene.CreateObject("GameController");
  GameController& controller = object.AddComponent<GameController>();
  controller.mainCamera = &follow;
  controller.SetPairTemplate(MakePairTemplate(tuning));
  controller.oneForAllView = {arenas.oneForAllViewSize, arenas.oneForAllViewCentreY};

  // The backdrops hang under the camera, so wherever the follow and the shake take the view no
  // side of it is bare: the screen fitting (MultiScreen) sizes their holder by the camera and
  // stretches each picture to the view's width; the holder keeps them standing on the ground
  // until the camera climbs past their top (BackdropHolder). No sideways parallax: with exactly
  // the view's width, any drift would bare an edge. The arenas' earth covers what lies below.
  Object& backdrops = scene.CreateObject("Backdrops", &camera);
  backdrops.AddComponent<BackdropHolder>().groundY = arenas.backdropGround;

  ArenaOptions single;
  single.onFloor = [](Object& floor) { floor.AddComponent<Ground>(); };
  ArenaOptions fourBouts = single;
  fourBouts.layout = ArenaLayout::OneForAll;
  for (int map = 0; map < static_cast<int>(arenas.arenas.size()); ++map) {
    const std::string& slug = arenas.arenas[map].slug;
    Map variants;
    for (int variant = 0; variant < static_cast<int>(arenas.arenas[map].variants.size()); ++variant)
      variants.maps.emplace_back(HiddenArena(scene, arenas, map, variant, single, slug + " " + std::to_string(variant)));
    controller.maps.push_back(std::move(variants));
    // One-for-all plays its four bouts on the floor of the map's first variant.
    controller.oneForAllMaps.push_back({{HiddenArena(scene, arenas, map, 0, fourBouts, slug + " one-for-all")}});
    Object& backdrop = BuildArenaBackground(scene, arenas, map, &backdrops);
    backdrop.SetActive(false);
    controller.bgs.emplace_back(backdrop);
  }
  return controller;
}
