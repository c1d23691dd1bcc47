#include "platform/render/CameraFollow.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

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
  follow->AddTarget(&Target({3, 6}), 2, 0, 0, {0, 100});
  scene.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(follow->targetPosition().x, 2);
  EXPECT_FLOAT_EQ(follow->targetPosition().y, 0) << "no vertical influence";
}

TEST_F(CameraFollowTest, TransitionTimeFadesATargetIn) {
  follow->AddTarget(&Target({0, 0}));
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
  EXPECT_EQ(CameraPosition(), Vec3(0, 0, -10));
  Run(1);
  EXPECT_EQ(CameraPosition(), Vec3(0, 0, -10));
}

TEST_F(CameraFollowTest, PlacementBeforeTheFirstFrameIsWhereItStays) {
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
  scene.clock().SetTimeScale(0);
  follow->AddTarget(&Target({2, 0}));
  Run(2);
  EXPECT_NEAR(CameraPosition().x, 2, 0.01f);
}

}  // namespace
}  // namespace engine
