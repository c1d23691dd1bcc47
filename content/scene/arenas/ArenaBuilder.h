#pragma once
#include <functional>

#include "scene/arenas/ArenaCatalog.h"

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
  // The backdrop picture behind the arena; a scene that switches backdrops apart from the
  // arenas builds them with BuildArenaBackground instead.
  bool background = true;
  // Called for every object tagged "Ground" (the floor, bumps, ledges): the game adds its floor logic here.
  std::function<void(engine::Object&)> onFloor;
};

// Builds one variant of one arena under a new top-level object "Arena": backdrop, floor (its top
// at y = 0, centred on x = 0), walls, an invisible ceiling, the variant's obstacles, and in
// one-for-all the dividers. Everything solid but walls, ceiling and dividers is tagged "Ground".
engine::Object& BuildArena(engine::Scene& scene, const ArenaCatalog& catalog, int map, int variant,
                           const ArenaOptions& options = {});
// The backdrop of one arena on its own, as BuildArena places it, under a new top-level object
// "Background". Its picture is the object's own SpriteRenderer.
engine::Object& BuildArenaBackground(engine::Scene& scene, const ArenaCatalog& catalog, int map);
