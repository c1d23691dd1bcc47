/*
 * Builds the shipped arenas in a live scene and checks that they contain what is put in them: fast
 * balls, four bouts side by side, and several pairs sharing one floor. The catalog is loaded once
 * and only read, while the scene, physics world and seeded random source are made afresh for each
 * test. A typical test builds an arena, adds bodies, runs 60 frames to the second and compares
 * positions with the catalog's figures or with the starting places. Dividers and layers that keep
 * bodies apart have to be in place before the first frame runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "fighters/AI.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "builders/arenas/ArenaBuilder.h"
#include "builders/fighters/PairLayers.h"
#include "builders/fighters/PairTemplate.h"

using namespace engine;

namespace {

const ArenaCatalog& Arenas() {
  // Loaded on the first call and kept for the whole run, so the tests share one read-only catalog
  // instead of parsing the data again.
  static const ArenaCatalog catalog = ArenaCatalog::Load(KP_CONTENT_DIR "/data");
  return catalog;
}

// Walks the tree depth first, testing the object itself before its children, and appends without
// clearing, so a caller that counts must pass an empty list.
void CollectTagged(Object& o, const std::string& tag, std::vector<Object*>& out) {
  if (o.tag() == tag) out.push_back(&o);
  for (Object* child : o.children()) CollectTagged(*child, tag, out);
}

TEST(ArenaCatalogTest, HoldsSevenThemedArenasWithAtLeastTwoVariantsAndTheirArt) {
  const auto& arenas = Arenas().arenas;
  // Slug i is compared with arena i, so a reordered catalog fails even when it holds the same
  // seven arenas.
  const std::vector<std::string> slugs = {"city", "sea", "volcano", "desert", "jungle", "burger", "candy"};
  ASSERT_EQ(arenas.size(), slugs.size());
  for (size_t i = 0; i < slugs.size(); ++i) {
    EXPECT_EQ(arenas[i].slug, slugs[i]);
    EXPECT_GE(arenas[i].variants.size(), 2u) << slugs[i];
    // Variant 0 carries the rumble and the one-for-all fields: 12 units of plain floor.
    EXPECT_GE(arenas[i].variants[0].floorWidth, 12) << slugs[i];
    const std::filesystem::path art = std::filesystem::path(KP_CONTENT_DIR) / "art/maps" / slugs[i];
    for (const char* piece : {"background", "floor", "earth", "wall", "bump", "platform"})
      EXPECT_TRUE(std::filesystem::exists(art / (std::string(piece) + ".svg"))) << slugs[i] << " " << piece;
  }
}

class ArenaTest : public ::testing::Test {
 protected:
  ArenaTest() { scene.SetService<Random>(&random); }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) scene.RunFrame(1.0 / 60);
  }
  Scene scene;
  PhysicsWorld& world = scene.AddSystem(std::make_unique<PhysicsWorld>(scene));
  Random random{5};
};

TEST_F(ArenaTest, EveryVariantIsClosedSoNothingLeavesIt) {
  for (size_t map = 0; map < Arenas().arenas.size(); ++map)
    for (size_t v = 0; v < Arenas().arenas[map].variants.size(); ++v) {
      Object& arena = BuildArena(scene, Arenas(), map, v);
      std::vector<Object*> floors;
      CollectTagged(arena, "Ground", floors);
      EXPECT_FALSE(floors.empty());
      // Balls shot hard in every direction stay between the walls, below the ceiling, above the floor.
      std::vector<Rigidbody2D*> balls;
      for (int i = 0; i < 8; ++i) {
        Scene::BuildScope scope(scene);
        Object& ball = scene.CreateObject("ball");
        ball.transform().SetPosition({0, 2});
        auto& rb = ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>().radius = 0.3f;
        // Steps of 0.785 radians are about 45 degrees, so the eight balls cover the circle: i = 2
        // gives roughly (0, 40), straight up. At that speed a ball covers 0.67 units in a frame,
        // more than its own diameter of 0.6, which makes this a test against passing through thin
        // walls too.
        const float a = i * 0.785f;
        rb.SetVelocity({40 * std::cos(a), 40 * std::sin(a)});
        balls.push_back(&rb);
      }
      Seconds(3);
      // The arena is centred on x = 0, so a floor 12 units wide allows centres strictly between -6
      // and 6.
      const float half = Arenas().arenas[map].variants[v].floorWidth / 2;
      for (Rigidbody2D* b : balls) {
        EXPECT_LT(std::fabs(b->position().x), half) << map << "/" << v;
        EXPECT_GT(b->position().y, 0) << map << "/" << v;
        EXPECT_LT(b->position().y, Arenas().ceilingHeight) << map << "/" << v;
        scene.Destroy(b->object());
      }
      scene.Destroy(arena);
      Seconds(0.1);
    }
}

TEST_F(ArenaTest, FloorsGetTheGamesFloorLogicThroughTheHook) {
  int floors = 0;
  ArenaOptions options;
  options.onFloor = [&](Object& o) {
    EXPECT_EQ(o.tag(), "Ground");
    ++floors;
  };
  BuildArena(scene, Arenas(), 0, 1, options);  // the floor and two bumps
  // No frame has run yet, so the count is right only if the hook is called inside BuildArena
  // itself.
  EXPECT_EQ(floors, 3);
}

TEST_F(ArenaTest, DividersStandOnlyInOneForAll) {
  std::vector<Object*> dividers;
  Object& single = BuildArena(scene, Arenas(), 2, 0);
  for (Object* c : single.children())
    if (c->name() == "Divider") dividers.push_back(c);
  EXPECT_TRUE(dividers.empty());
  ArenaOptions options;
  options.layout = ArenaLayout::OneForAll;
  // The first arena is still in the scene, but only direct children of the new one are searched.
  // Four bouts side by side need three dividers.
  Object& four = BuildArena(scene, Arenas(), 2, 0, options);
  for (Object* c : four.children())
    if (c->name() == "Divider") dividers.push_back(c);
  EXPECT_EQ(dividers.size(), 3u);
}

// Four pairs at their one-for-all places kick at random for a while: every body stays in its bout.
TEST_F(ArenaTest, TheFourOneForAllBoutsCannotReachEachOther) {
  ArenaOptions options;
  options.layout = ArenaLayout::OneForAll;
  BuildArena(scene, Arenas(), 0, 0, options);
  const Template pairTemplate = MakePairTemplate(FighterTuning::Load(KP_CONTENT_DIR "/data"));
  // Places are 3 units apart and the check below allows 1.5 either way, so the bouts' ranges meet
  // at -3, 0 and 3 without overlapping.
  const float places[] = {-4.5f, -1.5f, 1.5f, 4.5f};
  std::vector<Handle<PlayObject>> pairs;  // a pair destroyed mid-run reads empty, not freed
  for (float x : places) {
    Object& pair = scene.Instantiate(pairTemplate);
    pair.transform().SetPosition({x, 0});
    pairs.emplace_back(pair.GetComponent<PlayObject>());
  }
  for (int frame = 0; frame < 60 * 20; ++frame) {
    // Checking after each of the 1200 frames catches a body that crosses over and comes back,
    // which a check at the end would miss.
    scene.RunFrame(1.0 / 60);
    for (size_t i = 0; i < pairs.size(); ++i) {
      std::vector<Rigidbody2D*> bodies;
      ASSERT_TRUE(pairs[i]) << "bout " << i << " lost its pair";
      pairs[i]->object().GetComponentsInChildren<Rigidbody2D>(bodies);
      for (Rigidbody2D* b : bodies) ASSERT_NEAR(b->position().x, places[i], 1.5f) << "bout " << i;
    }
  }
}

// Rumble pairs overlap where they stand; on their own layers they stand side by side untouched.
TEST_F(ArenaTest, RumblePairsShareOneFloorWithoutTouchingEachOther) {
  BuildArena(scene, Arenas(), 0, 0);
  const Template pairTemplate = MakePairTemplate(FighterTuning::Load(KP_CONTENT_DIR "/data"));
  std::vector<Object*> roots;
  std::vector<PlayObject*> pairs;
  for (float x : {-4.0f, -3.0f, 0.0f, 3.0f}) {
    Object& pair = scene.Instantiate(pairTemplate);
    pair.transform().SetPosition({x, 0});
    roots.push_back(&pair);
    pairs.push_back(pair.GetComponent<PlayObject>());
    // With the drivers off nobody kicks, so a fighter that moves was pushed by something else.
    pairs.back()->left->ai->SetEnabled(false);
    pairs.back()->right->ai->SetEnabled(false);
  }
  // The pairs at -4 and -3 already overlap, so they must be separated before the first physics
  // step could push them apart.
  SeparatePairs(world, roots);
  std::vector<Vec2> start;
  for (PlayObject* p : pairs)
    for (Player* f : {p->left.get(), p->right.get()}) start.push_back(f->transform().position().xy());
  Seconds(3);
  size_t i = 0;
  // The loops must visit fighters in the same order as when the starts were recorded, since i is
  // the only link between the two.
  for (PlayObject* p : pairs)
    for (Player* f : {p->left.get(), p->right.get()})
      EXPECT_LT((f->transform().position().xy() - start[i++]).Length(), 0.05f);
  // Separation must not go too far: layer 1 still collides with itself and 0 with 3, while 1 and 2
  // pass through each other.
  EXPECT_TRUE(world.layers().Collides(1, 1));
  EXPECT_TRUE(world.layers().Collides(0, 3));
  EXPECT_FALSE(world.layers().Collides(1, 2));
}

}  // namespace
