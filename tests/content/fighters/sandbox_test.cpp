/*
 * Runs the fighter sandbox as a whole, once with the computer playing and once with keys in
 * charge, and watches it through its rally callback and by finding objects by name. Services go
 * into the scene in the fixture's constructor, before a test calls Build, and falls are then
 * reported while frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "scene/fighters/FighterSandbox.h"

using namespace engine;

namespace {

class SandboxTest : public ::testing::Test {
 protected:
  SandboxTest() { scene.SetService<Random>(&random); scene.SetService<Input>(&input); }
  // The callback goes through `options`, so a test can watch the field at each fall.
  void Build(bool keys) {
    options.dataDirectory = KP_CONTENT_DIR "/data";
    options.keysDrive = keys;
    options.onRallyDecided = [this](bool leftFell, double seconds) { rallies.push_back({leftFell, seconds}); };
    SandboxOptions forwarding = options;
    // Looks up the callback in options at each fall, so a test can replace it after Build. It has
    // to sit in a separate copy: stored in options itself, it would call itself without end.
    forwarding.onRallyDecided = [this](bool leftFell, double seconds) { options.onRallyDecided(leftFell, seconds); };
    BuildFighterSandbox(scene, forwarding);
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) scene.RunFrame(1.0 / 60);
  }

  struct Rally {
    bool leftFell;
    double seconds;
  };
  Scene scene;
  PhysicsWorld& world = scene.AddSystem(std::make_unique<PhysicsWorld>(scene));
  Input& input = scene.AddSystem(std::make_unique<Input>());
  Random random{9};
  SandboxOptions options;
  std::vector<Rally> rallies;
};

TEST_F(SandboxTest, TheComputerPlaysRalliesAndAFreshPairFollowsEachFall) {
  Build(false);
  std::vector<ObjectId> pairs;  // the pair on the field at each fall
  // Replaces the recorder set by Build. The pair is looked up during the callback, so the fallen
  // one must still be in the scene, and its id is kept because the object is replaced afterwards.
  options.onRallyDecided = [&](bool, double seconds) {
    rallies.push_back({false, seconds});
    pairs.push_back(scene.Find("PlayObject")->id());
  };
  Seconds(40);
  ASSERT_GE(rallies.size(), 2u);
  EXPECT_GT(rallies[0].seconds, 0);
  // Each rally was played by its own pair: the one that fell was replaced.
  for (size_t i = 1; i < pairs.size(); ++i)
    for (size_t j = 0; j < i; ++j) EXPECT_NE(pairs[i], pairs[j]) << "rally " << j << " and " << i;
}

TEST_F(SandboxTest, WithKeysDrivingNobodyKicksByItselfAndTheMapKeyChangesTheArena) {
  Build(true);
  Seconds(10);
  EXPECT_TRUE(rallies.empty());
  Object* arena = scene.Find("Arena");
  ASSERT_NE(arena, nullptr);
  input.PushKeyDown('m');
  Seconds(0.1);
  ASSERT_NE(scene.Find("Arena"), nullptr);
  // Only the addresses are compared: the old arena may be gone by now and must not be
  // dereferenced.
  EXPECT_NE(scene.Find("Arena"), arena);
  EXPECT_NE(scene.Find("PlayObject"), nullptr);
}

}  // namespace
