#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

// Every arena seen at every screen shape with the camera wherever the follow can take it: the
// backdrop covers all of the view above the floor's top, the earth all of it below.
class BackdropTest : public TwoPlayerMatchFixture {
 protected:
  static Rect View() {
    const engine::Camera& camera = *engine::Camera::MainOf(*engine::Scene::Active());
    const Vec2 at = camera.transform().position().xy();
    const float hw = camera.visibleHalfWidth(), hh = camera.visibleHalfHeight();
    return {at.x - hw, at.y - hh, 2 * hw, 2 * hh};
  }
  static void ExpectCovers(const Rect& cover, float left, float bottom, float right, float top, const char* what) {
    if (top <= bottom) return;
    constexpr float kTolerance = 1e-3f;
    EXPECT_LE(cover.x, left + kTolerance) << what;
    EXPECT_GE(cover.x + cover.w, right - kTolerance) << what;
    EXPECT_LE(cover.y, bottom + kTolerance) << what;
    EXPECT_GE(cover.y + cover.h, top - kTolerance) << what;
  }
  void ExpectViewCovered(int map) {
    const Rect view = View();
    const Rect backdrop = match().bgs[map]->GetComponent<engine::SpriteRenderer>()->bounds();
    ExpectCovers(backdrop, view.x, std::max(view.y, 0.f), view.x + view.w, view.y + view.h, "backdrop");
    engine::Object* earth = nullptr;
    for (engine::Object* part : match().maps[map].maps[0]->children())
      if (part->name() == "Earth") earth = part;
    ASSERT_NE(earth, nullptr);
    const Rect ground = earth->GetComponent<engine::SpriteRenderer>()->bounds();
    ExpectCovers(ground, view.x, view.y, view.x + view.w, std::min(view.y + view.h, 0.f), "earth");
  }
};

TEST_F(BackdropTest, EveryArenaFillsTheViewAtEveryScreenShapeWhereverTheCameraFollows) {
  Player& followed = *pair().right;
  ASSERT_EQ(&followed.object(), pair().obj.get());
  for (int map = 0; map < static_cast<int>(match().maps.size()); ++map) {
    match().ChangeMap(map, 0);
    for (const Screen& screen : kScreens) {
      ASSERT_TRUE(game.player().Resize(screen.width, screen.height));
      for (const Spot& spot : kSpots) {
        SCOPED_TRACE(std::to_string(map) + " " + screen.name + " " + spot.name);
        followed.transform().SetPosition({spot.head.x, spot.head.y, 0});
        game.WaitReal(1.5);  // the follow closes in on real time while the match stands frozen
        const Rect view = View();
        ASSERT_NEAR(view.x + view.w / 2, spot.head.x, 0.01f);
        ASSERT_NEAR(view.y + view.h / 2, spot.head.y, 0.01f);
        ExpectViewCovered(map);
        // Seen from a standing pair the pictures stand on the ground, their buildings, reefs
        // and hills rising from the floor.
        const float groundY = match().bgs[map]->parent()->GetComponent<BackdropHolder>()->groundY;
        if (spot.head.y < 1) {
          EXPECT_NEAR(match().bgs[map]->GetComponent<engine::SpriteRenderer>()->bounds().y, groundY, 1e-3f);
        }
      }
    }
  }
}

// The one-for-all camera: zoomed out 1.7 times, orthographic size 6.984, fixed on the middle.
TEST_F(BackdropTest, TheZoomedOutCameraIsFilledToo) {
  match().ChangeMap(3, 0);
  engine::CameraFollow& follow = *match().mainCamera;
  follow.ClearTargets();
  follow.SetTargetPosition({0, 0});
  follow.transform().SetLocalScale({1.7f, 1.7f, 1.7f});
  follow.object().GetComponent<engine::Camera>()->orthographicSize = 6.984f;
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    ASSERT_TRUE(game.player().Resize(screen.width, screen.height));
    game.Frames(2);
    ExpectViewCovered(3);
  }
}

}  // namespace
