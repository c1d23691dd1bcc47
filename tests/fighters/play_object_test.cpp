#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "fighters/PlayObject.h"
#include "match/GameController.h"
#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

struct Turn {
  float degreesPerSecond;
  int frames;  // at 60 a second
};

struct SpinCase {
  const char* name;
  GameMode mode;
  std::vector<Turn> turns;
  std::map<int, int> advanced;  // mission id -> times advanced
};
void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

// A pair whose tracked body is turned by hand (a weightless body spun at a set rate), in the
// real game so the advanced missions land in the real profile.
class PlayObjectSpinTest : public ::testing::TestWithParam<SpinCase> {
 protected:
  // How often each flip mission moved while the pair turned, with these missions drawn.
  std::map<int, int> Spin(const std::vector<int>& drawn) {
    std::vector<Mission> missions;
    for (int id : drawn) missions.push_back({id, 0, false, false});
    GameManager::ins->SetMissions(missions);
    GameController::ins->gameMode = GetParam().mode;

    Scene& scene = game.app().scene();
    Object* root = nullptr;
    Rigidbody2D* body = nullptr;
    {
      Scene::BuildScope scope(scene);
      root = &scene.CreateObject("PlayObject");
      Object& tracked = scene.CreateObject("Head", root);
      body = &tracked.AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
      root->AddComponent<PlayObject>().obj = &tracked;
    }
    game.Frames(1);
    for (const Turn& t : GetParam().turns) {
      body->SetAngularVelocity(t.degreesPerSecond);
      game.Frames(t.frames);
    }
    body->SetAngularVelocity(0);
    scene.Destroy(*root);
    game.Frames(1);

    std::map<int, int> advanced;
    for (const Mission& m : GameManager::ins->Missions())
      if (m.curValue > 0) advanced[m.id] = m.curValue;
    return advanced;
  }

  testing_support::GameHarness game;
};

TEST_P(PlayObjectSpinTest, AdvancesEachFlipMissionOnceWhenItsTurnIsPassed) {
  // Two draws of three, so all four flip missions are current in one of them.
  std::map<int, int> advanced = Spin({MissionId::Spin1080, MissionId::Spin720, MissionId::WinOnline});
  for (const auto& [id, times] : Spin({MissionId::Spin1080Again, MissionId::Spin720Again, MissionId::WinOnline}))
    advanced[id] = times;
  EXPECT_EQ(advanced, GetParam().advanced);
}

const int kSecond = 60;
INSTANTIATE_TEST_SUITE_P(
    Turns, PlayObjectSpinTest,
    ::testing::Values(
        SpinCase{"two_somersaults", GameMode::Online, {{360, 2 * kSecond + 6}}, {{8, 1}, {9, 1}}},
        SpinCase{"a_little_short_of_two_turns", GameMode::Online, {{360, 2 * kSecond - 1}}, {}},
        SpinCase{"beyond_three_turns_backwards", GameMode::Rumble, {{-360, 3 * kSecond + 6}},
                 {{6, 1}, {7, 1}, {8, 1}, {9, 1}}},
        SpinCase{"on_and_on", GameMode::OneForAll, {{720, 5 * kSecond}}, {{6, 1}, {7, 1}, {8, 1}, {9, 1}}},
        // 350 degrees one way, 700 back, 700 forth: never more than one turn apart.
        SpinCase{"back_and_forth_within_a_turn", GameMode::Online,
                 {{350, kSecond}, {-350, 2 * kSecond}, {350, 2 * kSecond}}, {}},
        SpinCase{"three_turns_are_two_then_one_more", GameMode::Online, {{360, 2 * kSecond + 6}, {360, kSecond}},
                 {{6, 1}, {7, 1}, {8, 1}, {9, 1}}},
        SpinCase{"in_two_player_nothing", GameMode::TwoPlayer, {{720, 5 * kSecond}}, {}}),
    ::testing::PrintToStringParamName());

}  // namespace
