#include "builders/arenas/ArenaBuilder.h"

#include <cassert>
#include <cmath>
#include <string>
#include <vector>

#include "match/ArenaView.h"
#include "match/Tags.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The art's measures in world units (100 SVG units each), so colliders match what is drawn.
constexpr Vec2 kFloorArt{9, 1};
constexpr Vec2 kWallArt{0.6f, 6};
constexpr float kWallThickness = 0.54f;
constexpr Vec2 kPlatformSize{2.34f, 0.24f};
constexpr float kBumpHalfWidth = 0.74f, kBumpHeight = 0.32f;
constexpr float kBumpArtCentreAboveBase = 0.17f;  // the dome's base sits 3 units above the art's bottom
constexpr float kDividerThickness = 0.12f;

enum SortingOrder { kBackgroundOrder = -100, kEarthOrder = -20, kWallOrder = -10, kFloorOrder = -5 };

// The earth's art: a square block, stretched to the catalog's measures (a plain gradient that
// stretches without showing it).
constexpr float kEarthArt = 1;

void AddSprite(Object& o, const std::string& art, int order, Vec2 offset = {}) {
  Object& picture = offset == Vec2() ? o : o.scene().CreateObject("Art", &o);
  if (&picture != &o) picture.transform().SetLocalPosition(offset);
  auto& r = picture.AddComponent<SpriteRenderer>();
  r.sortingOrder = order;
  if (auto* cache = o.scene().GetService<SpriteCache>()) r.sprite = cache->Load(art);
}

class Builder {
 public:
  Builder(Scene& scene, const ArenaCatalog& catalog, const ArenaTheme& theme, const ArenaOptions& options)
      : scene_(scene), catalog_(catalog), art_("maps/" + theme.slug + "/"), options_(options) {}

  Object& Build(const ArenaVariant& v) {
    Object& root = scene_.CreateObject("Arena");
    root_ = &root;
    Floor(v.floorWidth);
    Earth();
    const float half = v.floorWidth / 2 + kWallThickness / 2;
    Wall("WallLeft", -half);
    Wall("WallRight", half);
    Object& ceiling = Part("Ceiling", Tags::wall, {0, catalog_.ceilingHeight});
    Barrier<EdgeCollider2D>(ceiling).points = {{-half, 0}, {half, 0}};
    for (const ArenaPiece& p : v.pieces) {
      if (p.piece == "bump") Bump(p.at);
      else Platform(p.at);
    }
    if (options_.layout == ArenaLayout::OneForAll)
      for (float x : catalog_.oneForAllDividers) Divider(x);
    // Wall to wall, both walls in view, the floor at the bottom.
    engine::CameraFrame& frame = root.AddComponent<ArenaView>().frame;
    frame.left = -half - kWallThickness / 2;
    frame.right = half + kWallThickness / 2;
    frame.bottom = -catalog_.viewBelowFloor;
    frame.showWidth = frame.right - frame.left;
    return root;
  }

  const std::vector<Object*>& floors() const { return floors_; }

  Object& Background(Object* parent) {
    Object& background = scene_.CreateObject("Background", parent);
    AddSprite(background, art_ + "background.svg", kBackgroundOrder);
    return background;
  }

 private:
  Object& Part(const char* name, const std::string& tag, Vec2 at) {
    Object& o = scene_.CreateObject(name, root_);  // top-level while there is no root
    o.SetTag(tag);
    o.transform().SetLocalPosition(at);
    return o;
  }

  Object& Ground(const char* name, Vec2 at) {
    Object& o = Part(name, Tags::ground, at);
    floors_.push_back(&o);
    return o;
  }

  template <class C>
  C& Solid(Object& o) {
    auto& c = o.AddComponent<C>();
    c.material = {catalog_.floorFriction, catalog_.floorBounciness};
    return c;
  }

  // Slippery and springy, so a fighter kicking into a wall is thrown back into play instead of
  // staying pinned there (two fighters that swapped sides would otherwise never meet again).
  template <class C>
  C& Barrier(Object& o) {
    auto& c = o.AddComponent<C>();
    c.material = {catalog_.wallFriction, catalog_.wallBounciness};
    return c;
  }

  void Floor(float width) {
    Object& floor = Ground("Floor", {0, -kFloorArt.y / 2});
    floor.transform().SetLocalScale({width / kFloorArt.x, 1, 1});
    Solid<BoxCollider2D>(floor).size = kFloorArt;
    AddSprite(floor, art_ + "floor.svg", kFloorOrder);
  }

  // What lies under the floor and beside the arena, down and out past the edge of any view, so
  // the backdrop (which hangs under the camera and goes where it goes) never shows below it.
  void Earth() {
    Object& earth = Part("Earth", "Untagged", {0, -catalog_.earthDepth / 2});
    earth.transform().SetLocalScale({catalog_.earthWidth / kEarthArt, catalog_.earthDepth / kEarthArt, 1});
    AddSprite(earth, art_ + "earth.svg", kEarthOrder);
  }

  void Wall(const char* name, float x) {
    Object& wall = Part(name, Tags::wall, {x, catalog_.wallHeight / 2});
    wall.transform().SetLocalScale({1, catalog_.wallHeight / kWallArt.y, 1});
    Barrier<BoxCollider2D>(wall).size = {kWallThickness, kWallArt.y};
    AddSprite(wall, art_ + "wall.svg", kWallOrder);
  }

  void Bump(Vec2 base) {
    Object& bump = Ground("Bump", base);
    auto& dome = Solid<PolygonCollider2D>(bump);
    constexpr int kPoints = 8;
    for (int i = 0; i < kPoints; ++i) {
      const float a = 3.14159265f * i / (kPoints - 1);
      dome.points.push_back({kBumpHalfWidth * std::cos(a), kBumpHeight * std::sin(a)});
    }
    AddSprite(bump, art_ + "bump.svg", kFloorOrder, {0, kBumpArtCentreAboveBase});
  }

  void Platform(Vec2 at) {
    Object& ledge = Ground("Platform", at);
    Solid<BoxCollider2D>(ledge).size = kPlatformSize;
    AddSprite(ledge, art_ + "platform.svg", kFloorOrder);
  }

  void Divider(float x) {
    Object& divider = Part("Divider", Tags::wall, {x, catalog_.ceilingHeight / 2});
    divider.transform().SetLocalScale({kDividerThickness / kWallThickness, catalog_.ceilingHeight / kWallArt.y, 1});
    Barrier<BoxCollider2D>(divider).size = {kWallThickness, kWallArt.y};
    AddSprite(divider, art_ + "wall.svg", kWallOrder);
  }

  Scene& scene_;
  const ArenaCatalog& catalog_;
  std::string art_;
  const ArenaOptions& options_;
  Object* root_ = nullptr;
  std::vector<Object*> floors_;
};

}  // namespace

Object& BuildArena(Scene& scene, const ArenaCatalog& catalog, int map, int variant, const ArenaOptions& options) {
  assert(map >= 0 && map < static_cast<int>(catalog.arenas.size()) && "no arena with that map id");
  const ArenaTheme& theme = catalog.arenas[map];
  assert(variant >= 0 && variant < static_cast<int>(theme.variants.size()) && "no such arena variant");
  Scene::BuildScope scope(scene);
  Builder builder(scene, catalog, theme, options);
  Object& root = builder.Build(theme.variants[variant]);
  if (options.onFloor)
    for (Object* floor : builder.floors()) options.onFloor(*floor);
  return root;
}

Object& BuildArenaBackground(Scene& scene, const ArenaCatalog& catalog, int map, Object* parent) {
  assert(map >= 0 && map < static_cast<int>(catalog.arenas.size()) && "no arena with that map id");
  Scene::BuildScope scope(scene);
  const ArenaOptions options;
  return Builder(scene, catalog, catalog.arenas[map], options).Background(parent);
}
