#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

// A static post with a bar hanging from a hinge at the post's centre, gravity off.
class HingeTest : public ::testing::Test {
 protected:
  HingeTest() {
    world.SetGravity({0, 0});
    Scene::BuildScope scope(scene);
    Object& bar = scene.CreateObject("bar");
    bar.transform().SetPosition({1, 0});
    barBody = &bar.AddComponent<Rigidbody2D>();
    barBody->SetAngularDamping(0);
    bar.AddComponent<BoxCollider2D>().size = {2, 0.2f};
    // The joint is added before the bar's body exists: it waits for it.
    Object& post = scene.CreateObject("post");
    post.AddComponent<Rigidbody2D>(BodyType2D::Static);
    hinge = &post.AddComponent<HingeJoint2D>();
    hinge->connectedBody = barBody;
    post.AddComponent<CircleCollider2D>().radius = 0.1f;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.RunFrame(1.0 / 60);
  }

  Scene scene;
  PhysicsWorld& world = scene.AddSystem(std::make_unique<PhysicsWorld>(scene));
  Rigidbody2D* barBody = nullptr;
  HingeJoint2D* hinge = nullptr;
};

TEST_F(HingeTest, TheJointIsMadeOnceBothBodiesExistAndKeepsTheBarOnTheHinge) {
  EXPECT_TRUE(hinge->isConnected());
  EXPECT_FLOAT_EQ(hinge->referenceAngle(), 0);
  hinge->SetUseMotor(true);
  hinge->SetMotor({90, 1000});
  Frames(60);
  // Turned about the post: the bar's centre stays one unit from the hinge.
  EXPECT_NEAR(barBody->position().Length(), 1, 0.02);
  EXPECT_NEAR(hinge->jointAngle(), 90, 3);
  EXPECT_NEAR(hinge->jointAngle(), barBody->rotation(), 1e-3);
}

struct MotorCase {
  const char* name;
  float speed;
  float expectedAngle;
};

void PrintTo(const MotorCase& c, std::ostream* os) { *os << c.name; }

class HingeMotorTest : public HingeTest, public ::testing::WithParamInterface<MotorCase> {};

TEST_P(HingeMotorTest, TheMotorDrivesTheJointIntoTheLimitAheadOfIt) {
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30, 45});
  hinge->SetUseMotor(true);
  hinge->SetMotor({GetParam().speed, 1000});
  Frames(120);
  // Box2D's limits give by up to its angular slop of two degrees.
  EXPECT_NEAR(hinge->jointAngle(), GetParam().expectedAngle, 2.5);
  EXPECT_NEAR(hinge->jointSpeed(), 0, 1);
}

INSTANTIATE_TEST_SUITE_P(BothWays, HingeMotorTest,
                         ::testing::Values(MotorCase{"forward", 180, 45}, MotorCase{"backward", -180, -30}),
                         ::testing::PrintToStringParamName());

TEST_F(HingeTest, LimitsHoldTheJointOnItsCurrentTurnInsteadOfUnwindingIt) {
  hinge->SetUseMotor(true);
  hinge->SetMotor({360, 1000});
  Frames(65);  // a little over a full turn
  const float turned = hinge->jointAngle();
  ASSERT_GT(turned, 370);
  hinge->SetUseMotor(false);
  hinge->SetLimits({40, 40});
  hinge->SetUseLimits(true);
  Frames(60);
  EXPECT_NEAR(hinge->jointAngle(), 400, 2.5);
}

TEST_F(HingeTest, SwitchingTheLimitsOffLetsTheMotorSwingTheBar) {
  hinge->SetUseLimits(true);
  hinge->SetLimits({0, 0});
  hinge->SetUseMotor(true);
  hinge->SetMotor({180, 1000});
  Frames(30);
  EXPECT_NEAR(hinge->jointAngle(), 0, 2.5);
  hinge->SetUseLimits(false);
  Frames(30);
  EXPECT_NEAR(hinge->jointAngle(), 90, 5);
}

TEST_F(HingeTest, DestroyingTheConnectedBodyDropsTheJoint) {
  scene.Destroy(barBody->object());
  Frames(1);
  EXPECT_FALSE(hinge->isConnected());
  EXPECT_FLOAT_EQ(hinge->jointAngle(), 0);
  hinge->SetMotor({10, 10});  // harmless without a joint
  Frames(1);
}

}  // namespace
}  // namespace engine
