/*
 * Runs a real scene with a PhysicsWorld in it and checks from outside how objects, rigidbodies and
 * colliders move and touch. A test builds its objects, lets the scene run some frames, then reads
 * transforms, bodies, the step count and the contacts that ContactLog gathered. A transform moved
 * between frames reaches its body at the next step, so checks on motion come after a call to
 * Frames. The expected numbers rest on 60 steps a second and a pull of about 9.8.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <vector>

#include "support/FrameTime.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

using testing_support::kFrame;

// Remembers every contact start its object hears about; can react to one.
class ContactLog : public Component {
 public:
  std::vector<Collision2D> hits;
  std::function<void()> onHit;

 protected:
  // The hit is stored before onHit runs, so a reaction that freezes time still leaves this contact
  // on record. An unset onHit is skipped, because calling an empty std::function throws.
  void OnCollisionEnter2D(const Collision2D& c) override {
    hits.push_back(c);
    if (onHit) onHit();
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // With the default length, n frames at time scale 1 give n physics steps. A longer frame packs
  // several steps into one RunFrame: 5 * kFrame asks for five.
  void Frames(int n, double seconds = kFrame) {
    for (int i = 0; i < n; ++i) scene.RunFrame(seconds);
  }

  // The scope spans the whole assembly, so values set after AddComponent, such as the radius, are
  // in place by the time it closes. A ball at height y touches a floor at 0 once y has come down
  // to 0.5.
  Object& Ball(Vec2 at, std::string tag = "Ball", BodyType2D type = BodyType2D::Dynamic) {
    Scene::BuildScope scope(scene);
    Object& o = scene.CreateObject("ball");
    o.SetTag(std::move(tag));
    o.transform().SetPosition(at);
    o.AddComponent<Rigidbody2D>(type);
    o.AddComponent<CircleCollider2D>().radius = 0.5f;
    o.AddComponent<ContactLog>();
    return o;
  }

  // An edge 20 units long with no Rigidbody2D, so gravity leaves it where its transform puts it.
  // The points are local to the object: y moves the line as a whole.
  Object& Floor(float y = 0) {
    Scene::BuildScope scope(scene);
    Object& o = scene.CreateObject("floor");
    o.SetTag("Ground");
    o.transform().SetPosition({0, y});
    o.AddComponent<EdgeCollider2D>().points = {{-10, 0}, {10, 0}};
    o.AddComponent<ContactLog>();
    return o;
  }

  // The component pointer is used unchecked, so the object must have been built with a ContactLog
  // and must still exist.
  static std::vector<Collision2D>& HitsOf(Object& o) { return o.GetComponent<ContactLog>()->hits; }

  Scene scene;
  // Declared after scene because its initializer uses it. The scene takes over the unique_ptr, and
  // this reference is good for as long as the scene lives.
  PhysicsWorld& world = scene.AddSystem(std::make_unique<PhysicsWorld>(scene));
};

TEST_F(PhysicsTest, RegistersItselfAsTheScenesService) {
  EXPECT_EQ(scene.GetService<PhysicsWorld>(), &world);
}

TEST_F(PhysicsTest, AFallingBodyMovesItsObjectUnderGravity) {
  Object& ball = Ball({2, 10});
  Frames(60);
  // One second of free fall: about g/2 = 4.9, a little more with Box2D's step-wise integration.
  EXPECT_NEAR(ball.transform().position().y, 10 - 4.9f, 0.15f);
  EXPECT_FLOAT_EQ(ball.transform().position().x, 2);
  EXPECT_EQ(world.stepCount(), 60);
}

TEST_F(PhysicsTest, MovingAnObjectMovesItsBodyAndTheBodyCarriesOnFromThere) {
  // After ten steps the ball falls at about 1.6 units a second. If it keeps that speed, the step
  // after the move takes it down by about 0.03: within the 0.1 allowed, yet strictly below 20.
  Object& ball = Ball({0, 10});
  Frames(10);
  ball.transform().SetPosition({5, 20});
  ball.transform().SetRotation(90);
  Frames(1);
  auto* rb = ball.GetComponent<Rigidbody2D>();
  EXPECT_NEAR(rb->position().x, 5, 1e-4);
  EXPECT_NEAR(rb->position().y, 20, 0.1);  // one step of falling from the new place
  EXPECT_LT(rb->position().y, 20);
  EXPECT_NEAR(rb->rotation(), 90, 1e-3);
  EXPECT_NEAR(ball.transform().position().x, 5, 1e-4);
}

TEST_F(PhysicsTest, MovingAStaticColliderMovesItsBody) {
  Object& floor = Floor(0);
  // The ball's lower side starts 0.1 above the floor's old place, so an edge left behind there
  // would be hit within a few steps. Half a second of falling covers about 1.25 units, which does
  // not reach the new floor at -5 either.
  Object& ball = Ball({3, 0.6f});
  floor.transform().SetPosition({0, -5});
  Frames(30);
  EXPECT_LT(ball.transform().position().y, 0);  // the floor moved away from under it
  EXPECT_TRUE(HitsOf(ball).empty());
}

TEST_F(PhysicsTest, AContactStartsOnceAndReachesBothObjectsWithTheOthersTag) {
  Object& floor = Floor(0);
  Object& ball = Ball({0, 2});
  // The drop from 2 to 0.5 takes about 0.55 seconds, or 33 frames. The many steps of resting
  // contact that follow must not add further hits.
  Frames(180);  // lands, then rests on the floor for two seconds
  ASSERT_EQ(HitsOf(ball).size(), 1u);
  ASSERT_EQ(HitsOf(floor).size(), 1u);
  EXPECT_EQ(HitsOf(ball)[0].other, &floor);
  EXPECT_EQ(HitsOf(ball)[0].otherTag, "Ground");
  EXPECT_EQ(HitsOf(floor)[0].other, &ball);
  EXPECT_EQ(HitsOf(floor)[0].otherTag, "Ball");
  EXPECT_NEAR(HitsOf(ball)[0].point.y, 0, 0.05);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

// The body has no collider of its own; the box hangs on the child, one unit to the side. One
// landing must therefore be reported twice: to the object that owns the collider and to the one
// that owns the rigidbody.
TEST_F(PhysicsTest, AContactOfAChildColliderAlsoReachesItsRigidbodysObject) {
  Floor(0);
  Object& body = scene.CreateObject("body");
  Object& part = scene.CreateObject("part", &body);
  {
    Scene::BuildScope scope(scene);
    body.transform().SetPosition({0, 2});
    body.AddComponent<Rigidbody2D>();
    body.AddComponent<ContactLog>();
    part.transform().SetLocalPosition({1, 0});
    part.AddComponent<BoxCollider2D>().size = {1, 1};
    part.AddComponent<ContactLog>();
  }
  Frames(120);
  EXPECT_EQ(HitsOf(body).size(), 1u);
  EXPECT_EQ(HitsOf(part).size(), 1u);
}

TEST_F(PhysicsTest, NothingStepsOrTouchesWhileTheTimeScaleIsZero) {
  Object& floor = Floor(0);
  // A gap of only 0.02 to the floor: a few steps of gravity close it, so any step taken while time
  // stands still would soon show up as a hit.
  Object& ball = Ball({0, 0.52f});
  scene.clock().SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(world.stepCount(), 0);
  EXPECT_FLOAT_EQ(ball.transform().position().y, 0.52f);
  EXPECT_TRUE(HitsOf(ball).empty());
  EXPECT_TRUE(HitsOf(floor).empty());
  scene.clock().SetTimeScale(1);
  Frames(30);
  EXPECT_EQ(HitsOf(ball).size(), 1u);
}

TEST_F(PhysicsTest, AContactThatFreezesTimeEndsTheFramesRemainingSteps) {
  Floor(0);
  Object& ball = Ball({0, 0.6f});
  // At 6 units a second a step covers 0.1, which is the gap between the ball's lower side and the
  // floor.
  ball.GetComponent<Rigidbody2D>()->SetVelocity({0, -6});  // lands in the first or second step
  ball.GetComponent<ContactLog>()->onHit = [&] { scene.clock().SetTimeScale(0); };
  Frames(1, 5 * kFrame);  // asks for five steps
  ASSERT_EQ(HitsOf(ball).size(), 1u);
  // The count is kept rather than fixed, since the landing may come in either of two steps. What
  // matters is that it stays below the five asked for and does not grow in the ten frozen frames
  // after it.
  const int64_t steps = world.stepCount();
  EXPECT_LT(steps, 5);
  const float y = ball.transform().position().y;
  Frames(10);
  EXPECT_EQ(world.stepCount(), steps);
  EXPECT_FLOAT_EQ(ball.transform().position().y, y);
}

TEST_F(PhysicsTest, ALongFrameRunsAtMostTheStepLimit) {
  Ball({0, 10});
  // One second would need 60 steps at the normal rate; the cap comes from the settings, so
  // changing it there does not break the test.
  Frames(1, 1.0);
  EXPECT_EQ(world.stepCount(), world.settings().maxStepsPerFrame);
}

TEST_F(PhysicsTest, ADestroyedObjectLosesItsBodyAndTouchesNothingAfterwards) {
  Object& floor = Floor(0);
  Object& ball = Ball({0, 1});
  // Compared as a difference, so the test does not depend on how many bodies the world holds
  // besides the ball's. A frame runs between Destroy and the second count.
  const int bodies = world.box2d().GetBodyCount();
  scene.Destroy(ball);
  Frames(1);
  EXPECT_EQ(world.box2d().GetBodyCount(), bodies - 1);
  Frames(120);
  // The floor's log is the one to ask, as the ball's went with the ball. Left alive, the ball
  // would have landed in about a third of a second.
  EXPECT_TRUE(HitsOf(floor).empty());
}

TEST_F(PhysicsTest, ADeactivatedBodyStandsStillAndResumesWhenActiveAgain) {
  Object& ball = Ball({0, 10});
  ball.SetActive(false);
  Frames(30);
  EXPECT_FLOAT_EQ(ball.transform().position().y, 10);
  ball.SetActive(true);
  // Half a second of falling from rest covers about 1.27 units, which ends near 8.7 and so clears
  // the limit of 9.
  Frames(30);
  EXPECT_LT(ball.transform().position().y, 9);
}

TEST_F(PhysicsTest, RotationCountsThroughFullTurnsWhileTheTransformWraps) {
  world.SetGravity({0, 0});
  Object& ball = Ball({0, 0});
  auto* rb = ball.GetComponent<Rigidbody2D>();
  // Without damping the spin stays at 360 degrees a second, so frames convert straight to degrees:
  // 135 / 60 * 360 = 810. The transform shows 810 - 720 = 90, and a second of turning back gives
  // 450.
  rb->SetAngularDamping(0);
  rb->SetAngularVelocity(360);
  Frames(135);  // 2.25 turns
  EXPECT_NEAR(rb->rotation(), 810, 1);
  EXPECT_NEAR(ball.transform().rotation(), 90, 1);
  rb->SetAngularVelocity(-360);
  Frames(60);
  EXPECT_NEAR(rb->rotation(), 450, 1);
}

TEST_F(PhysicsTest, SettingTheTransformAngleKeepsTheTurnCount) {
  world.SetGravity({0, 0});
  Object& ball = Ball({0, 0});
  auto* rb = ball.GetComponent<Rigidbody2D>();
  rb->SetAngularDamping(0);
  rb->SetAngularVelocity(360);
  Frames(120);  // two turns: rotation 720, the transform reads about 0
  rb->SetAngularVelocity(0);
  // An angle of 10 could stand for 10, 370 or 730. The body must take the one that keeps its two
  // full turns: 720 + 10.
  ball.transform().SetRotation(10);
  Frames(1);
  EXPECT_NEAR(rb->rotation(), 730, 1);
}

TEST_F(PhysicsTest, AColliderEnabledRightAfterAMoveSitsOnItsBody) {
  world.SetGravity({0, 0});
  Object& ball = Ball({0, 0});
  ball.transform().SetPosition({5, 3});  // the body catches up at the next step
  auto* circle = ball.GetComponent<CircleCollider2D>();
  // Switching the collider off and on while the body is still at the origin is the point of the
  // test. A shape placed by the gap between object and body would sit at an offset of (5, 3) and
  // end up at (10, 6) once the body has caught up.
  circle->SetEnabled(false);
  circle->SetEnabled(true);
  Frames(1);
  Vec2 drawn;
  world.SetDebugDraw([&](const DebugShape& s) { drawn = s.center; });
  world.DrawDebug();
  EXPECT_NEAR(drawn.x, 5, 1e-4);
  EXPECT_NEAR(drawn.y, 3, 1e-4);
}

TEST_F(PhysicsTest, MassComesFromTheCollidersDensityAlsoOnChildren) {
  Object& body = scene.CreateObject("body");
  Object& child = scene.CreateObject("child", &body);
  Rigidbody2D* rb = nullptr;
  {
    Scene::BuildScope scope(scene);
    rb = &body.AddComponent<Rigidbody2D>();
    auto& own = body.AddComponent<BoxCollider2D>();
    own.size = {2, 1};
    own.density = 3;
    child.transform().SetLocalPosition({4, 0});
    auto& part = child.AddComponent<CircleCollider2D>();
    part.radius = 1;
    part.density = 2;
  }
  // The box gives 2 * 1 * 3 = 6 and the child's circle pi * 1 * 1 * 2, about 6.28. Leaving out the
  // child would give 6.
  EXPECT_NEAR(rb->mass(), 6 + 2 * b2_pi, 1e-3);
}

TEST_F(PhysicsTest, LayersThatDoNotMeetPassThroughEachOther) {
  // The floor's layer is not set here, so the test counts on 0 being the default. The pair is set
  // as (0, 3) and asked for as (3, 0) further down: the order of the two must not matter.
  world.layers().SetCollides(0, 3, false);
  Object& floor = Floor(0);
  Object& ball = Ball({0, 2});
  ball.GetComponent<CircleCollider2D>()->layer = 3;
  ball.GetComponent<CircleCollider2D>()->SetEnabled(false);  // layers are read on enable
  ball.GetComponent<CircleCollider2D>()->SetEnabled(true);
  Frames(120);
  EXPECT_LT(ball.transform().position().y, -2);
  EXPECT_TRUE(HitsOf(floor).empty());
  EXPECT_FALSE(world.layers().Collides(3, 0));
  EXPECT_TRUE(world.layers().Collides(3, 3));
}

TEST_F(PhysicsTest, TheDebugDrawHookSeesEveryShape) {
  Floor(0);
  Ball({0, 2});
  int circles = 0, segments = 0;
  // The hook captures the counters by reference, so DrawDebug has to run while they are in scope.
  // A two-point edge counts as one segment.
  world.SetDebugDraw([&](const DebugShape& s) {
    if (s.kind == DebugShape::Kind::SolidCircle) {
      ++circles;
      EXPECT_NEAR(s.radius, 0.5f, 1e-5);
    }
    if (s.kind == DebugShape::Kind::Segment) ++segments;
  });
  world.DrawDebug();
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(segments, 1);
}

TEST_F(PhysicsTest, AColliderKnowsTheWorldBoxItsShapesTakeAndNoneOutsideAWorld) {
  Object& ball = Ball({2, 3});
  Frames(1);
  // Read after the frame, so that the transform and the box describe the same pose. The box is
  // given by its lower left corner and its size, hence the radius taken off x and y and a width of
  // 1.
  const Vec2 at = ball.transform().position().xy();
  const Rect box = ball.GetComponent<CircleCollider2D>()->WorldBounds();
  EXPECT_NEAR(box.x, at.x - 0.5f, 1e-3f);
  EXPECT_NEAR(box.y, at.y - 0.5f, 1e-3f);
  EXPECT_NEAR(box.w, 1, 1e-3f);
  EXPECT_NEAR(box.h, 1, 1e-3f);

  ball.SetActive(false);
  EXPECT_TRUE(ball.GetComponent<CircleCollider2D>()->WorldBounds().empty());
}

}  // namespace
}  // namespace engine
