#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/render/CameraFollow.h"
#include "platform/time/Clock.h"

using namespace engine;

namespace {

// A controller in a bare scene: three maps of 2, 3 and 2 variants with a backdrop each, and a
// one-for-all arena each.
class GameControllerTest : public ::testing::Test {
 protected:
  GameControllerTest() {
    scene.SetService<Random>(&random);
    Scene::BuildScope scope(scene);
    controller = &scene.CreateObject("GameController").AddComponent<GameController>();
    for (int m = 0; m < 3; ++m) {
      Map map;
      for (int v = 0; v < (m == 1 ? 3 : 2); ++v) map.maps.emplace_back(scene.CreateObject("Variant"));
      controller->maps.push_back(std::move(map));
      controller->oneForAllMaps.push_back({{scene.CreateObject("FourBouts")}});
      controller->bgs.emplace_back(scene.CreateObject("Backdrop"));
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.RunFrame(1.0 / 60);
  }

  Random random{3};
  Scene scene;
  GameController* controller = nullptr;
};

struct MapCase {
  const char* name;
  int mapId, mapType;
  std::optional<std::pair<int, int>> variantShown;
  std::optional<int> backdropShown;
};
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class ChangeMapTest : public GameControllerTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(ChangeMapTest, ShowsExactlyTheVariantAndBackdropOfTheIds) {
  const MapCase c = GetParam();
  controller->ChangeMap(1, 1);  // something shown before
  controller->ChangeMap(c.mapId, c.mapType);
  for (int m = 0; m < 3; ++m) {
    for (int v = 0; v < static_cast<int>(controller->maps[m].maps.size()); ++v)
      EXPECT_EQ(controller->maps[m].maps[v]->activeSelf(), c.variantShown == std::make_pair(m, v)) << m << "/" << v;
    EXPECT_EQ(controller->bgs[m]->activeSelf(), c.backdropShown == m) << m;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ids, ChangeMapTest,
    ::testing::Values(MapCase{"first_map_first_variant", 0, 0, std::pair{0, 0}, 0},
                      MapCase{"middle_map_last_variant", 1, 2, std::pair{1, 2}, 1},
                      MapCase{"last_map", 2, 1, std::pair{2, 1}, 2},
                      MapCase{"variant_past_the_map", 0, 2, std::nullopt, 0},
                      MapCase{"map_past_the_list", 3, 0, std::nullopt, std::nullopt},
                      MapCase{"negative_map", -1, 0, std::nullopt, std::nullopt}),
    ::testing::PrintToStringParamName());

// One-for-all has arenas of its own: ChangeMap(oneForAllMap, 0) shows that map's four-bout
// layout, and any other mode's ChangeMap hides it again.
TEST_F(GameControllerTest, InOneForAllChangeMapShowsTheMapsFourBoutArenaAndOnlyIt) {
  const auto shown = [this] {
    std::vector<std::string> on;
    for (int m = 0; m < 3; ++m) {
      for (size_t v = 0; v < controller->maps[m].maps.size(); ++v)
        if (controller->maps[m].maps[v]->activeSelf()) on.push_back("variant " + std::to_string(m) + "/" + std::to_string(v));
      if (controller->oneForAllMaps[m].maps[0]->activeSelf()) on.push_back("four bouts " + std::to_string(m));
      if (controller->bgs[m]->activeSelf()) on.push_back("backdrop " + std::to_string(m));
    }
    return on;
  };
  controller->ChangeMap(1, 2);
  controller->gameMode = GameMode::OneForAll;
  controller->ChangeMap(2, 0);
  EXPECT_EQ(shown(), (std::vector<std::string>{"four bouts 2", "backdrop 2"}));
  EXPECT_EQ(controller->VariantCount(2), 1);
  controller->gameMode = GameMode::Rumble;
  controller->ChangeMap(0, 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"variant 0/1", "backdrop 0"}));
  EXPECT_EQ(controller->VariantCount(1), 3);
}

// 28 steps of up to 0.1 each way, 0.017 s of real time apart: the shake runs while the match
// is frozen, and its steps add up (the follow controller, off here, is what eases it back).
TEST_F(GameControllerTest, TheCameraShakeIsTwentyEightSmallStepsOnRealTimeThatAddUp) {
  Object* camera = nullptr;
  {
    Scene::BuildScope scope(scene);
    camera = &scene.CreateObject("Main Camera");
    auto& follow = camera->AddComponent<CameraFollow>();
    follow.SetEnabled(false);
    controller->mainCamera = &follow;
  }
  Frames(1);
  Time::SetTimeScale(0);
  std::vector<Vec3> steps;
  std::vector<int> stepFrames;
  Vec3 last = camera->transform().position();
  controller->StartVibrateCam();
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 now = camera->transform().position();
    if (!(now == last)) {
      steps.push_back(now - last);
      stepFrames.push_back(frame);
    }
    last = now;
    Frames(1);
  }
  ASSERT_EQ(steps.size(), 28u);
  Vec3 sum;
  for (const Vec3& d : steps) {
    EXPECT_LE(std::fabs(d.x), 0.1f);
    EXPECT_LE(std::fabs(d.y), 0.1f);
    EXPECT_EQ(d.z, 0);
    sum += d;
  }
  EXPECT_GT(std::fabs(sum.x) + std::fabs(sum.y), 0.0f);
  EXPECT_EQ(camera->transform().position(), sum) << "never moved back";
  // The first step at once, then a wait of 0.017 s of real time from each step: two frames of
  // 1/60 s, also with the time scale at 0.
  EXPECT_EQ(stepFrames.front(), 0);
  EXPECT_EQ(stepFrames.back(), 27 * 2);
  Time::SetTimeScale(1);
}

}  // namespace
