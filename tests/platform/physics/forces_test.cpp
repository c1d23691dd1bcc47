#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60;

// A 1 x 1 box of mass 2 at the origin, gravity off.
class ForceTest : public ::testing::Test {
 protected:
  ForceTest() {
    world.SetGravity({0, 0});
    Scene::BuildScope scope(scene);
    Object& o = scene.CreateObject("box");
    rb = &o.AddComponent<Rigidbody2D>();
    rb->SetAngularDamping(0);
    o.AddComponent<BoxCollider2D>().density = 2;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.RunFrame(kStep);
  }

  Scene scene;
  PhysicsWorld& world = scene.AddSystem(std::make_unique<PhysicsWorld>(scene));
  Rigidbody2D* rb = nullptr;
};

TEST_F(ForceTest, APushOffTheCentreBothMovesAndTurnsTheBody) {
  rb->AddForceAtPosition({0, 600}, {0.5f, 0}, ForceMode2D::Force);
  Frames(1);
  EXPECT_NEAR(rb->velocity().y, 600 * kStep / 2, 1e-3);
  EXPECT_GT(rb->angularVelocity(), 0);  // pushed up on its right side: counter-clockwise
  rb->AddForceAtPosition({0, 600}, {-0.5f, 0}, ForceMode2D::Force);
  Frames(1);
  EXPECT_NEAR(rb->angularVelocity(), 0, 1e-3);  // the same push on the left cancels the spin
}

TEST_F(ForceTest, AForceIsConsumedByTheNextStepWhileAnImpulseActsAtOnce) {
  rb->AddForce({120, 0}, ForceMode2D::Force);
  EXPECT_FLOAT_EQ(rb->velocity().x, 0);
  Frames(1);
  const float afterForce = rb->velocity().x;
  EXPECT_NEAR(afterForce, 120 * kStep / 2, 1e-4);
  Frames(3);
  EXPECT_FLOAT_EQ(rb->velocity().x, afterForce);  // applied for one step only

  rb->AddForce({0, 4}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().y, 4.0f / 2, 1e-5);
  Frames(3);
  EXPECT_NEAR(rb->velocity().y, 4.0f / 2, 1e-5);
}

TEST_F(ForceTest, TorqueTurnsTheBody) {
  const float inertia = 2 * (1 + 1) / 12.0f;
  rb->AddTorque(inertia * 60, ForceMode2D::Impulse);  // 60 rad/s
  EXPECT_NEAR(rb->angularVelocity(), 60 * kRadToDeg, 0.1);
}

TEST_F(ForceTest, ForcesWithoutAWorkingBodyDoNothing) {
  // Deactivated: the body is kept but switched off, and must not store the push for later.
  rb->object().SetActive(false);
  rb->AddForce({0, 4}, ForceMode2D::Impulse);
  rb->AddForceAtPosition({120, 0}, {0.5f, 0}, ForceMode2D::Force);
  rb->AddTorque(5, ForceMode2D::Impulse);
  rb->object().SetActive(true);
  Frames(1);
  EXPECT_EQ(rb->velocity(), Vec2());
  EXPECT_FLOAT_EQ(rb->angularVelocity(), 0);

  // Never active: there is no body at all.
  Object& idle = scene.CreateObject("idle");
  idle.SetActive(false);
  auto& loose = idle.AddComponent<Rigidbody2D>();
  loose.AddForce({1, 1});
  loose.AddForceAtPosition({1, 1}, {0, 0}, ForceMode2D::Impulse);
  EXPECT_EQ(loose.velocity(), Vec2());
}

}  // namespace
}  // namespace engine
