// fighters.json and arenas.json (the first byte picks the file). What loads is also built and
// played for a moment: a value the ranges let through must not stop the physics engine.
#include <memory>

#include "support/FuzzInput.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "builders/arenas/ArenaBuilder.h"
#include "builders/fighters/PairTemplate.h"

namespace {

constexpr int kFrames = 20;

void Play(const FighterTuning& tuning, const ArenaCatalog& arenas) {
  engine::Random random(1);
  engine::Scene scene;
  scene.AddSystem(std::make_unique<engine::PhysicsWorld>(scene));
  scene.SetService<engine::Random>(&random);
  for (size_t map = 0; map < arenas.arenas.size(); ++map)
    for (size_t variant = 0; variant < arenas.arenas[map].variants.size(); ++variant) {
      engine::Object& arena = BuildArena(scene, arenas, int(map), int(variant));
      scene.Destroy(arena);
    }
  BuildArena(scene, arenas, 0, 0);
  scene.Instantiate(MakePairTemplate(tuning));
  for (int i = 0; i < kFrames; ++i) scene.RunFrame(1.0 / 60);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FighterTuning shippedTuning = FighterTuning::Load(KP_CONTENT_DIR "/data");
  static const ArenaCatalog shippedArenas = ArenaCatalog::Load(KP_CONTENT_DIR "/data");
  const FuzzInput input = FuzzInput::Split(data, size, 2);
  try {
    if (input.choice == 0)
      Play(FighterTuning::Read(engine::ContentReader("fighters.json", input.text)), shippedArenas);
    else
      Play(shippedTuning, ArenaCatalog::Read(engine::ContentReader("arenas.json", input.text)));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
