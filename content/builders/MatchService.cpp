#include "builders/MatchService.h"

#include "fighters/Ground.h"
#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/BackdropHolder.h"
#include "builders/RumbleTuning.h"
#include "scene/DustPuffs.h"
#include "builders/arenas/ArenaBuilder.h"
#include "builders/arenas/ArenaCatalog.h"
#include "builders/fighters/FighterTuning.h"
#include "builders/fighters/PairTemplate.h"

using engine::Object;

namespace {
constexpr float kCameraSize = 3.6f;
constexpr float kCameraZ = -10;
constexpr int kDustPuffs = 16;  // enough for four hard landings in the air at once
constexpr int kDustOrder = 15;  // over the fighters: the dust is kicked up in front of them

DustPuffs& CreateDust(engine::Scene& scene, const FighterTuning& tuning) {
  Object& root = scene.CreateObject("Dust");
  auto& dust = root.AddComponent<DustPuffs>();
  dust.minSpeed = tuning.dustSpeed;
  dust.fullSpeed = tuning.fullDustSpeed;
  auto* art = scene.GetService<engine::SpriteCache>();
  for (int i = 0; i < kDustPuffs; ++i) {
    Object& puff = scene.CreateObject("Puff", &root);
    auto& picture = puff.AddComponent<engine::SpriteRenderer>();
    picture.sortingOrder = kDustOrder;
    if (art) picture.sprite = art->Load("fx/dust.svg");
    puff.SetActive(false);
    dust.puffs.emplace_back(picture);
  }
  return dust;
}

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
  controller.rumbleSettings = LoadRumbleSettings(contentDataDirectory);
  controller.oneForAllView = {arenas.oneForAllViewSize, arenas.oneForAllViewCentreY, arenas.oneForAllViewShowWidth};

  // The backdrops hang under the camera, so wherever the follow and the shake take the view no
  // side of it is bare: their holder scales the one shown evenly to the view and keeps it
  // standing on the ground (BackdropHolder). No sideways parallax: at the view's width, any
  // drift would bare an edge. The arenas' earth covers what lies below.
  Object& backdrops = scene.CreateObject("Backdrops", &camera);
  auto& holder = backdrops.AddComponent<BackdropHolder>();
  holder.groundY = arenas.backdropGround;

  const engine::Handle<DustPuffs> dust(CreateDust(scene, tuning));
  ArenaOptions single;
  single.onFloor = [dust](Object& floor) { floor.AddComponent<Ground>().dust = dust; };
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
    holder.backdrops.push_back({backdrop.GetComponent<engine::SpriteRenderer>(), arenas.arenas[map].sky});
  }
  return controller;
}
