/*
 * Puts one pair of fighters, built from the shipped tuning, on the first arena and checks its
 * wiring, its resting pose, its kick and the marker over the right head. The fixture has the pair
 * standing before a test body starts, but has run no frame, so a test can look at the pair exactly
 * as built or advance time itself. Tests that measure rest, kicks or fading switch the computer
 * drivers off first, because a random kick would spoil the figures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fighters/AI.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "builders/arenas/ArenaBuilder.h"
#include "builders/fighters/PairTemplate.h"

using namespace engine;

namespace {

// The shipped tuning and arenas, with one pair standing on the first arena.
class PairTemplateTest : public ::testing::Test {
 protected:
  PairTemplateTest() {
    scene.SetService<Random>(&random);
    // The floor is built before the pair, so the fighters have something to stand on from the
    // first frame.
    BuildArena(scene, arenas, 0, 0);
    pair = scene.Instantiate(pairTemplate).GetComponent<PlayObject>();
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) scene.RunFrame(1.0 / 60);
  }
  // Leaves physics and the test's own calls as what moves the fighters.
  void SilenceDrivers() {
    pair->left->ai->SetEnabled(false);
    pair->right->ai->SetEnabled(false);
  }

  // Declaration order matters here: the template is made from the tuning and the physics world
  // from the scene, so each source must be initialised first.
  FighterTuning tuning = FighterTuning::Load(KP_CONTENT_DIR "/data");
  ArenaCatalog arenas = ArenaCatalog::Load(KP_CONTENT_DIR "/data");
  Template pairTemplate = MakePairTemplate(tuning);
  Scene scene;
  PhysicsWorld& world = scene.AddSystem(std::make_unique<PhysicsWorld>(scene));
  Random random{3};
  PlayObject* pair = nullptr;
};

TEST_F(PairTemplateTest, WiresTwoMirroredFightersWithTheirHeadTags) {
  ASSERT_NE(pair, nullptr);
  Player& left = *pair->left;
  Player& right = *pair->right;
  EXPECT_TRUE(left.isLeft);
  EXPECT_FALSE(right.isLeft);
  EXPECT_EQ(left.object().tag(), "PlayerHead");
  EXPECT_EQ(right.object().tag(), "PlayerHead2");
  EXPECT_LT(left.transform().position().x, right.transform().position().x);
  // Opposite x values also show that the pair is centred on x = 0, where it stands until a test
  // moves it.
  EXPECT_FLOAT_EQ(left.transform().position().x, -right.transform().position().x);
  EXPECT_FLOAT_EQ(left.force.x, -right.force.x);
  EXPECT_GT(left.force.y, 0);
  // The floor hands a fallen head over with the pair above it.
  EXPECT_EQ(left.pair.get(), pair);
  EXPECT_EQ(right.pair.get(), pair);
  // The floor removes a fallen fighter by destroying its head's parent: one fighter, not the pair.
  EXPECT_EQ(left.object().parent()->name(), "Left");
  EXPECT_EQ(left.object().parent()->parent(), &pair->object());
  for (Player* p : {&left, &right}) {
    // Asserted rather than expected, because the lines below follow these links and would
    // dereference null.
    ASSERT_TRUE(p->foot && p->leg && p->forcePos && p->hipJoint && p->legJoint && p->ai && p->getInput);
    EXPECT_EQ(p->hipJoint->connectedBody.get(), p->leg->GetComponent<Rigidbody2D>());
    EXPECT_EQ(p->sprites.size(), 3u);
    ASSERT_TRUE(p->effect);
    EXPECT_FALSE(p->effect->activeSelf());
    EXPECT_FLOAT_EQ(p->ai->minTimeShoot, tuning.minTimeShoot);
    EXPECT_FLOAT_EQ(p->ai->maxTimeShot, tuning.maxTimeShot);
  }
  ASSERT_TRUE(pair->obj && pair->cd);
  EXPECT_EQ(pair->obj.get(), &right.object());
  EXPECT_NE(pair->obj->GetComponent<Rigidbody2D>(), nullptr);
}

TEST_F(PairTemplateTest, UprightFightersRestTheirLegsMirrorSymmetrically) {
  // No frame has run, so these are the angles as built, hence the tight tolerance. The test that
  // lets the pair stand for ten seconds allows a whole degree.
  EXPECT_NEAR(pair->left->hipJoint->jointAngle(), 43, 1e-3);
  EXPECT_NEAR(pair->right->hipJoint->jointAngle(), -43, 1e-3);
  EXPECT_FLOAT_EQ(pair->obj->GetComponent<Rigidbody2D>()->rotation(), 0);
}

TEST_F(PairTemplateTest, AnUntouchedPairStandsStillWithItsLegsAtRest) {
  SilenceDrivers();
  const Vec2 leftStart = pair->left->transform().position().xy();
  const Vec2 rightStart = pair->right->transform().position().xy();
  Seconds(10);
  EXPECT_NEAR(pair->left->hipJoint->jointAngle(), 43, 1);
  EXPECT_NEAR(pair->right->hipJoint->jointAngle(), -43, 1);
  EXPECT_LT((pair->left->transform().position().xy() - leftStart).Length(), 0.05f);
  EXPECT_LT((pair->right->transform().position().xy() - rightStart).Length(), 0.05f);
}

TEST_F(PairTemplateTest, AKickFromRestHopsTheFighter) {
  SilenceDrivers();
  // Lets the pair settle first, so that the standing height is measured at rest and not during the
  // drop onto the floor.
  Seconds(0.5);
  for (Player* p : {pair->left.get(), pair->right.get()}) {
    const float standing = p->transform().position().y;
    p->AddForce();
    float top = standing;
    // The peak comes somewhere within these 90 frames (1.5 seconds), so the highest point is
    // tracked instead of the final one.
    for (int i = 0; i < 90; ++i) {
      scene.RunFrame(1.0 / 60);
      top = std::max(top, p->transform().position().y);
    }
    EXPECT_GT(top - standing, 0.5f) << (p->isLeft ? "left" : "right");
    // Gives the kicked fighter time to come down before the other one is measured.
    Seconds(3);
  }
}

TEST_F(PairTemplateTest, TheMarkerHangsOverTheRightHead) {
  Seconds(0.1);
  const Vec3 head = pair->right->transform().position();
  const Vec3 marker = pair->cd->transform().position();
  EXPECT_NEAR(marker.x, head.x, 1e-4);
  EXPECT_NEAR(marker.y, head.y + tuning.markerHeight, 1e-4);
}

// The match places the pair and shows it behind the ready prompt before the marker's first
// follow: it must stand over the head from the start.
TEST_F(PairTemplateTest, TheMarkerStandsOverTheRightHeadWhereverThePairIsPlaced) {
  // Nothing runs between placing the pair and reading the marker, so its height over the head has
  // to come from the pair as built, not from a follow step.
  pair->transform().SetPosition({2, 1.5f, 0});
  const Vec3 head = pair->right->transform().position();
  const Vec3 marker = pair->cd->transform().position();
  EXPECT_NEAR(marker.x, head.x, 1e-4);
  EXPECT_NEAR(marker.y, head.y + tuning.markerHeight, 1e-4);
}

// In full while the game stands frozen behind the ready prompt, then faded out once the rally
// has run for its time.
TEST_F(PairTemplateTest, TheMarkerStaysWhileFrozenAndFadesOnceTheRallyRuns) {
  SilenceDrivers();
  const auto alpha = [&] { return pair->cd->GetComponent<SpriteRenderer>()->color.a; };
  // With the time scale at 0 the 600 frames still run, but must use up none of the marker's time.
  scene.clock().SetTimeScale(0);
  Seconds(10);
  EXPECT_EQ(alpha(), 1);
  scene.clock().SetTimeScale(1);
  // Stops 0.1 seconds short of the limit. The next 0.2 seconds end about 0.1 past it, where the
  // fade must be under way but unfinished, and one more second must complete it.
  Seconds(tuning.markerSeconds - 0.1);
  EXPECT_EQ(alpha(), 1);
  Seconds(0.2);
  EXPECT_LT(alpha(), 1);
  EXPECT_GT(alpha(), 0);
  Seconds(1);
  EXPECT_EQ(alpha(), 0);
}

}  // namespace
