/*
 * Drives a CameraFollow through whole scene frames and checks where the camera ends up. The plain
 * fixture covers easing, weighted targets, outside moves and frozen time; the framed one adds a
 * Camera and a frame that limits the view and sets its zoom. Tests add targets, run long enough
 * for the easing to settle, then compare positions within a small tolerance. No RenderSystem is in
 * the scene, so tests that depend on the screen's shape set the camera's pixel size themselves.
 */
#include "support/FrameTime.h"
#include "platform/render/CameraFollow.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

using testing_support::kFrame;

class CameraFollowTest : public ::testing::Test {
 protected:
  CameraFollowTest() {
    Object& cam = scene.CreateObject("Main Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    follow = &cam.AddComponent<CameraFollow>();
  }
  Object& Target(Vec2 at) {
    Object& o = scene.CreateObject("target");
    o.transform().SetLocalPosition({at.x, at.y, 0});
    return o;
  }
  Vec3 CameraPosition() const { return follow->transform().position(); }
  void Run(double seconds) {
    // The small margin keeps rounding in the summed t from adding a frame: 60 additions of a
    // sixtieth may end just under 1.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) scene.RunFrame(kFrame);
  }

  Scene scene;
  CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowTest, EasesTowardTheTargetAndKeepsItsDepth) {
  follow->AddTarget(&Target({5, 2}));
  scene.RunFrame(kFrame);
  const Vec3 early = CameraPosition();
  EXPECT_GT(early.x, 0);
  // Half the distance is the limit for the first frame, which tells easing apart from a jump.
  EXPECT_LT(early.x, 2.5f) << "smoothed, not a jump";
  Run(0.2);
  EXPECT_GT(CameraPosition().x, early.x);
  Run(2);
  EXPECT_NEAR(CameraPosition().x, 5, 0.01f);
  EXPECT_NEAR(CameraPosition().y, 2, 0.01f);
  EXPECT_FLOAT_EQ(CameraPosition().z, -10);
  EXPECT_EQ(follow->targetPosition(), Vec2(5, 2));
}

TEST_F(CameraFollowTest, WeighsTargetsByTheirInfluencePerAxisWithOffsets) {
  follow->AddTarget(&Target({0, 0}), 1, 1);
  // Across, the weights are 1 and 2: (0 * 1 + 3 * 2) / 3 = 2. Upward this target weighs 0, so
  // neither its height of 6 nor its offset of 100 may count.
  follow->AddTarget(&Target({3, 6}), 2, 0, 0, {0, 100});
  scene.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(follow->targetPosition().x, 2);
  EXPECT_FLOAT_EQ(follow->targetPosition().y, 0) << "no vertical influence";
}

TEST_F(CameraFollowTest, TransitionTimeFadesATargetIn) {
  follow->AddTarget(&Target({0, 0}));
  // The fourth argument is the fade-in time. At half weight the mean is 4 * 0.5 / 1.5 = 4 / 3, and
  // at full weight 4 / 2 = 2. The runs add up to a little over 1.1 seconds, so the fade is over at
  // the last check.
  follow->AddTarget(&Target({4, 0}), 1, 1, 1.0f);
  scene.RunFrame(kFrame);
  EXPECT_LT(follow->targetPosition().x, 0.5f);
  Run(0.5);
  EXPECT_NEAR(follow->targetPosition().x, 4.0f / 3, 0.1f) << "half weight half way";
  Run(0.6);
  EXPECT_FLOAT_EQ(follow->targetPosition().x, 2);
}

TEST_F(CameraFollowTest, DestroyedTargetsAreDroppedAndTheRestFollowed) {
  Object& gone = Target({-8, 0});
  follow->AddTarget(&gone);
  follow->AddTarget(&Target({4, 1}));
  scene.RunFrame(kFrame);
  // Destroyed without being removed from the follow first. If it still counted, the camera would
  // settle at the middle of -8 and 4, which is -2.
  scene.Destroy(gone);
  Run(2);
  EXPECT_EQ(follow->targetCount(), 1);
  EXPECT_NEAR(CameraPosition().x, 4, 0.01f);
  EXPECT_NEAR(CameraPosition().y, 1, 0.01f);
}

TEST_F(CameraFollowTest, WithoutTargetsHoldsTheSetPositionAtOnce) {
  follow->AddTarget(&Target({3, 3}));
  Run(1);
  follow->ClearTargets();
  follow->SetTargetPosition({0, 0});
  // Checked before another frame runs: with no targets the set position applies at once, without
  // easing, and the depth of -10 stays.
  EXPECT_EQ(CameraPosition(), Vec3(0, 0, -10));
  Run(1);
  EXPECT_EQ(CameraPosition(), Vec3(0, 0, -10));
}

TEST_F(CameraFollowTest, PlacementBeforeTheFirstFrameIsWhereItStays) {
  // Moved from outside before a frame has run. The follow must take this as its starting place
  // rather than ease back to where the object was created.
  follow->transform().SetPosition({2, 1, -10});
  Run(1);
  EXPECT_EQ(CameraPosition(), Vec3(2, 1, -10));
}

TEST_F(CameraFollowTest, ShakeMovesShowOnTopAndSettleBack) {
  follow->AddTarget(&Target({1, 0}));
  Run(2);
  scene.clock().SetTimeScale(0);  // the game shakes while frozen
  float farthest = 0;
  for (int i = 0; i < 28; ++i) {
    // The follow has to tell this step from its own movement and keep it as a separate offset. The
    // steps sum to 2.8 while the offset is already fading, so the checks ask for just over 1.2.
    follow->transform().Translate({0.1f, 0, 0});  // the game's own step between frames
    scene.RunFrame(kFrame);
    farthest = std::max(farthest, CameraPosition().x - 1);
  }
  EXPECT_GT(farthest, 1.2f) << "28 steps of 0.1 must add up visibly";
  EXPECT_GT(follow->outsideOffset().x, 1.2f);
  EXPECT_NEAR(follow->followedPosition().x, 1, 1e-3f) << "the follow itself did not drift";
  Run(3);
  EXPECT_NEAR(CameraPosition().x, 1, 0.01f) << "settles back on the target";
}

TEST_F(CameraFollowTest, KeepsFollowingWhileTimeIsFrozen) {
  // Scaled time does not advance at all here, so reaching the target shows that the easing runs on
  // unscaled time.
  scene.clock().SetTimeScale(0);
  follow->AddTarget(&Target({2, 0}));
  Run(2);
  EXPECT_NEAR(CameraPosition().x, 2, 0.01f);
}

// A camera of orthographic size 3.6 framed on an arena 13 wide with its floor's lower view edge
// at -2.8, the way a match frames its arena.
class FramedCameraTest : public CameraFollowTest {
 protected:
  FramedCameraTest() {
    camera = &follow->object().AddComponent<Camera>();
    camera->orthographicSize = 3.6f;
    // The values are the left and right sides, the bottom, and the width that has to show. The
    // last is separate from the sides: another test sets sides 40 apart and still asks for 13.
    follow->SetFrame({-6.5f, 6.5f, -2.8f, 13});
  }
  // The view's edges in the world: left, right, bottom, top.
  Rect View() const {
    const Vec2 at = CameraPosition().xy();
    // The rectangle starts at the lower left corner and carries a size, so the right edge is x + w
    // and the top is y + h.
    return {at.x - camera->visibleHalfWidth(), at.y - camera->visibleHalfHeight(), 2 * camera->visibleHalfWidth(),
            2 * camera->visibleHalfHeight()};
  }
  Camera* camera = nullptr;
};

struct FrameCase {
  const char* name;
  int width, height;
  Vec2 target;
  float zoom;    // what the frame asks of the camera
  Vec2 centre;   // where the view settles
};
// GoogleTest finds this by argument type, and PrintToStringParamName turns its output into the
// test's name. Case names may therefore hold only letters, digits and underscores, and must differ
// from one another.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FrameShapes : public FramedCameraTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameShapes, TheViewShowsTheFrameWidthAndStaysOnIt) {
  const FrameCase& c = GetParam();
  camera->SetPixelSize(c.width, c.height);
  follow->AddTarget(&Target(c.target));
  Run(2);
  EXPECT_NEAR(camera->zoom, c.zoom, 1e-3f);
  EXPECT_NEAR(CameraPosition().x, c.centre.x, 0.01f);
  EXPECT_NEAR(CameraPosition().y, c.centre.y, 0.01f);
  const Rect view = View();
  EXPECT_GE(view.w, 13 - 1e-3f) << "the frame's whole width shows";
  EXPECT_GE(view.y, -2.8f - 1e-3f) << "never below the frame's bottom";
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3.6f) << "the game's size is left as it set it";
}

// Size 3.6 gives a view 7.2 tall, so its width is 7.2 times the screen's ratio: 12.8, 16.8 and
// 4.05 for the shapes used. Zoom is 13 divided by that width, but not below 1. On the phone the
// half height becomes about 11.56, which puts the lowest centre at -2.8 + 11.56 = 8.76, above the
// target at 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, FrameShapes,
    ::testing::Values(
        // 16:9 is 12.8 wide: zoomed out a little, then as wide as the frame, so it stays on its middle.
        FrameCase{"wide_16_9_follows_nothing_sideways", 1280, 720, {4, 1}, 13 / 12.8f, {0, 1}},
        // 21:9 is wider than the frame: no zoom, centred on it.
        FrameCase{"wider_21_9_centres", 2520, 1080, {-5, 2}, 1, {0, 2}},
        // An upright phone zooms out to the frame's width and holds the floor near its bottom.
        FrameCase{"upright_phone_zooms_out", 1080, 1920, {3, 1}, 13 / 4.05f, {0, -2.8f + 3.6f * 13 / 4.05f}},
        // Up high, the view follows the target up; low down, it stops at the bottom.
        FrameCase{"high_target_is_followed_up", 1280, 720, {0, 9}, 13 / 12.8f, {0, 9}},
        FrameCase{"low_target_stops_at_the_bottom", 1280, 720, {0, -5}, 13 / 12.8f, {0, -2.8f + 3.6f * 13 / 12.8f}}),
    ::testing::PrintToStringParamName());

// A view narrower than its frame moves with its target but stops at the frame's sides.
TEST_F(FramedCameraTest, ANarrowerViewStopsAtTheFramesSides) {
  follow->SetFrame({-20, 20, -2.8f, 13});
  camera->SetPixelSize(1280, 720);
  follow->AddTarget(&Target({18, 1}));
  // The view is 13 wide after the zoom, so its centre stops at 20 - 6.5 = 13.5, short of the
  // target at 18.
  Run(2);
  EXPECT_FLOAT_EQ(camera->zoom, 13 / 12.8f);
  EXPECT_NEAR(View().x + View().w, 20, 0.01f);
}

TEST_F(FramedCameraTest, AShakeShowsInFullAtTheFramesEdge) {
  camera->SetPixelSize(1280, 720);
  // A target this low leaves the view resting on the frame's bottom, so a downward step has no
  // room left. It can show only if the limit applies to the followed position and the outside
  // offset is added afterwards.
  follow->AddTarget(&Target({0, -5}));
  Run(2);
  const float settled = CameraPosition().y;
  follow->transform().Translate({0, -0.3f, 0});
  scene.RunFrame(kFrame);
  EXPECT_LT(CameraPosition().y, settled - 0.25f) << "the shake's step goes past the bottom for a moment";
  Run(3);
  EXPECT_NEAR(CameraPosition().y, settled, 0.01f);
}

TEST_F(FramedCameraTest, APunchLungesAndZoomsInThenEasesBack) {
  camera->SetPixelSize(2520, 1080);
  follow->AddTarget(&Target({0, 1}));
  Run(2);
  const float wide = camera->visibleHalfHeight();
  // The view is wider than the frame, so the camera rests at x = 0 and a share of 0.25 toward x =
  // 4 lands on 1. The zoom is back exactly after 0.45 seconds, just past the 0.4 given here; the
  // sideways lunge gets two more seconds to ease out.
  follow->Punch({4, 1}, 0.25f, 0.1f, 0.4f);
  EXPECT_NEAR(CameraPosition().x, 1, 1e-3f) << "a quarter of the way to the point at once";
  scene.RunFrame(kFrame);
  EXPECT_LT(camera->visibleHalfHeight(), wide * 0.92f);
  Run(0.45);
  EXPECT_FLOAT_EQ(camera->visibleHalfHeight(), wide);
  Run(2);
  EXPECT_NEAR(CameraPosition().x, 0, 0.01f);
}

TEST_F(FramedCameraTest, WithoutAFrameTheCameraIsAsTheGameSetIt) {
  camera->SetPixelSize(1080, 1920);
  follow->ClearFrame();
  // This target lies below the former frame's bottom of -2.8, so reaching -5 shows that the limit
  // is gone along with the zoom.
  follow->AddTarget(&Target({3, -5}));
  Run(2);
  EXPECT_FLOAT_EQ(camera->zoom, 1);
  EXPECT_NEAR(CameraPosition().x, 3, 0.01f);
  EXPECT_NEAR(CameraPosition().y, -5, 0.01f);
}

}  // namespace
}  // namespace engine
