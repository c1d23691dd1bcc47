#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "builders/arenas/ArenaCatalog.h"
#include "match/TwoPlayerMatchFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/BackdropHolder.h"

using engine::Rect;
using engine::Vec2;

namespace {

struct Screen {
  const char* name;
  int width, height;
};
const Screen kScreens[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"19.5:9", 2340, 1080},
                           {"9:16", 1080, 1920}, {"21:9", 2520, 1080}};

// Where the followed head is put while the match stands frozen behind the ready prompt.
struct Spot {
  const char* name;
  Vec2 head;
};
const Spot kSpots[] = {{"standing", {0.9f, 0.5f}}, {"under_the_ceiling", {0, 11.5f}},
                       {"at_the_left_wall", {-5.7f, 0.5f}}, {"high_at_the_right_wall", {5.7f, 11}}};

constexpr float kTolerance = 1e-3f;

// Every arena seen at every screen shape with the camera wherever the follow can take it.
class BackdropTest : public TwoPlayerMatchFixture {
 protected:
  static const engine::Camera& Camera() { return *engine::Camera::MainOf(*engine::Scene::Active()); }
  static Rect View() {
    const Vec2 at = Camera().transform().position().xy();
    const float hw = Camera().visibleHalfWidth(), hh = Camera().visibleHalfHeight();
    return {at.x - hw, at.y - hh, 2 * hw, 2 * hh};
  }
  Rect Backdrop(int map) const { return match().bgs[map]->GetComponent<engine::SpriteRenderer>()->bounds(); }
  float GroundY(int map) const { return match().bgs[map]->parent()->GetComponent<BackdropHolder>()->groundY; }

  // The picture, evenly scaled, covers the view's width and all of it above the floor up to its
  // own top; above that the camera clears with the picture's sky; the earth covers below.
  void ExpectViewCovered(int map) {
    const Rect view = View(), picture = Backdrop(map);
    EXPECT_NEAR(picture.w / picture.h, 1280.0f / 720, kTolerance) << "the art keeps its proportions";
    EXPECT_LE(picture.x, view.x + kTolerance);
    EXPECT_GE(picture.x + picture.w, view.x + view.w - kTolerance);
    EXPECT_LE(picture.y, std::max(view.y, 0.f) + kTolerance) << "nothing bare under the picture";
    if (picture.y + picture.h < view.y + view.h - kTolerance) {
      const engine::Color sky = catalog.arenas[map].sky, clear = Camera().backgroundColor;
      EXPECT_TRUE(clear.r == sky.r && clear.g == sky.g && clear.b == sky.b) << "the sky above the picture";
    }
    engine::Object* earth = nullptr;
    for (engine::Object* part : match().maps[map].maps[0]->children())
      if (part->name() == "Earth") earth = part;
    ASSERT_NE(earth, nullptr);
    const Rect ground = earth->GetComponent<engine::SpriteRenderer>()->bounds();
    if (view.y < 0) {
      EXPECT_LE(ground.x, view.x + kTolerance);
      EXPECT_GE(ground.x + ground.w, view.x + view.w - kTolerance);
      EXPECT_LE(ground.y, view.y + kTolerance);
    }
  }

  const ArenaCatalog catalog = ArenaCatalog::Load(KP_CONTENT_DIR "/data");
};

TEST_F(BackdropTest, EveryArenaIsInViewAndFilledAtEveryScreenShapeWhereverTheCameraFollows) {
  Player& followed = *pair().right;
  ASSERT_EQ(&followed.object(), pair().obj.get());
  for (int map = 0; map < static_cast<int>(match().maps.size()); ++map) {
    match().ChangeMap(map, 0);
    match().Follow(*match().p.back());
    const float half = catalog.arenas[map].variants[0].floorWidth / 2;
    for (const Screen& screen : kScreens) {
      ASSERT_TRUE(game.player().Resize(screen.width, screen.height));
      for (const Spot& spot : kSpots) {
        SCOPED_TRACE(std::to_string(map) + " " + screen.name + " " + spot.name);
        followed.transform().SetPosition({spot.head.x, spot.head.y, 0});
        game.WaitReal(1.5);  // the follow closes in on real time while the match stands frozen
        const Rect view = View();
        // The whole floor between the walls, and the followed head, whatever the shape.
        EXPECT_LE(view.x, -half);
        EXPECT_GE(view.x + view.w, half);
        EXPECT_LE(view.y, spot.head.y);
        EXPECT_GE(view.y + view.h, spot.head.y);
        ExpectViewCovered(map);
        // Seen from a standing pair the floor is in view and the pictures stand on the ground,
        // their buildings, reefs and hills rising from it.
        if (spot.head.y < 1) {
          EXPECT_LE(view.y, 0);
          EXPECT_NEAR(Backdrop(map).y, GroundY(map), kTolerance);
        }
      }
    }
  }
}

// The one-for-all camera: zoomed out 1.7 times, orthographic size 6.984, fixed on the middle.
TEST_F(BackdropTest, TheZoomedOutCameraIsFilledToo) {
  match().ChangeMap(3, 0);
  match().SetCamera(1.7f, 6.984f);
  engine::CameraFollow& follow = *match().mainCamera;
  follow.ClearTargets();
  follow.SetTargetPosition({0, 0});
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    ASSERT_TRUE(game.player().Resize(screen.width, screen.height));
    game.Frames(2);
    EXPECT_EQ(View().x + View().w / 2, 0) << "fixed, with no frame";
    ExpectViewCovered(3);
  }
}

}  // namespace
