#pragma once
#include <functional>

#include "builders/arenas/ArenaCatalog.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

enum class ArenaLayout {
  Single,     // one playing field: two-player, online, rumble
  OneForAll,  // four bouts side by side, kept apart by dividers
};

struct ArenaOptions {
  ArenaLayout layout = ArenaLayout::Single;
  // Called for every object tagged "Ground" (the floor, bumps, ledges): the game adds its floor logic here.
  std::function<void(engine::Object&)> onFloor;
};

// Builds one variant of one arena under a new top-level object "Arena": the floor (its top at
// y = 0, centred on x = 0) with the earth under it, walls, an invisible ceiling, the variant's
// obstacles, and in one-for-all the dividers. Everything solid but walls, ceiling and dividers
// is tagged "Ground". The backdrop is not part of it (BuildArenaBackground).
engine::Object& BuildArena(engine::Scene& scene, const ArenaCatalog& catalog, int map, int variant,
                           const ArenaOptions& options = {});
// The backdrop of one arena, "Background", at the origin of `parent`; its picture is the
// object's own SpriteRenderer. The art is as large as the design camera's view (12.8 x 7.2
// units: orthographic size 3.6 on a 16:9 screen), so hung under that camera it fills the view.
engine::Object& BuildArenaBackground(engine::Scene& scene, const ArenaCatalog& catalog, int map,
                                     engine::Object* parent);
