// The arenas of the modes as the game builds them at start and a match puts them up: the four
// one-for-all bouts side by side and a rumble of six pairs, stepped with every fighter kicking.
#include <cmath>
#include <vector>

#include "match/ModeMatchFixture.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/CameraFollow.h"

using engine::Rigidbody2D;
using engine::Time;

namespace {

class MatchArenaTest : public ModeMatchFixture {
 protected:
  MatchArenaTest() { game.ads().settings().holdRequests = true; }  // the match stays on its arena

  // Every fighter of the match on its computer driver, the player's too.
  void EveryoneKicks() {
    for (const auto& live : match().p) match().DrivePair(*live, false, false);
  }
  // One frame of play: whatever the rules decided, the arena goes on moving.
  void PlayFrame() {
    Time::SetTimeScale(1);
    game.Frames(1);
  }
  static std::vector<Rigidbody2D*> Bodies(const PlayObject& pair) {
    std::vector<Rigidbody2D*> bodies;
    pair.object().GetComponentsInChildren<Rigidbody2D>(bodies);
    return bodies;
  }
  int64_t Steps() { return scene().RequireService<engine::PhysicsWorld>().stepCount(); }

  static constexpr int kPlayFrames = 20 * kFramesPerSecond;
};

TEST_F(MatchArenaTest, TheFourOneForAllBoutsNeverReachEachOther) {
  testing_support::Install<testing_support::FakeOneForAllScreens>(match().screens.oneForAll);
  match().gameMode = GameMode::OneForAll;
  for (int map = 0; map < static_cast<int>(match().oneForAllMaps.size()); map += 3) {
    match().oneForAllMap = map;
    GameManager::ins->SetOneForAllFloor(3);
    match().StartOneForAll();
    EveryoneKicks();
    std::vector<engine::Handle<PlayObject>> bouts;
    for (size_t i = 0; i < match().p.size(); ++i) bouts.emplace_back(pair(i));
    ASSERT_EQ(bouts.size(), 4u);
    const int64_t before = Steps();
    for (int frame = 0; frame < kPlayFrames; ++frame) {
      PlayFrame();
      for (size_t i = 0; i < bouts.size(); ++i) {
        if (!bouts[i]) continue;
        const float middle = -4.5f + 3.0f * static_cast<float>(i);  // the dividers stand at -3, 0 and 3
        for (Rigidbody2D* body : Bodies(*bouts[i]))
          ASSERT_LT(std::fabs(body->position().x - middle), 1.5f) << "map " << map << ", bout " << i << ", frame " << frame;
      }
    }
    EXPECT_EQ(Steps() - before, kPlayFrames) << "played throughout";
    game.ads().ReleaseAll();
    game.Frames(1);
  }
}

TEST_F(MatchArenaTest, ASixPairRumbleStaysInItsArenaFollowedByTheCamera) {
  testing_support::Install<testing_support::FakeRumbleScreens>(match().screens.rumble);
  match().gameMode = GameMode::Rumble;
  GameManager::ins->SetRumbleMap(6);
  match().StartRumble();
  ASSERT_EQ(match().p.size(), 6u);
  EveryoneKicks();
  std::vector<engine::Handle<PlayObject>> teams;
  for (size_t i = 0; i < match().p.size(); ++i) teams.emplace_back(pair(i));
  const engine::Handle<PlayObject> own = teams.back();
  const int64_t before = Steps();
  const float half = 6;  // the first variant's floor is 12 units wide, between the walls
  for (int frame = 0; frame < kPlayFrames; ++frame) {
    PlayFrame();
    for (const auto& team : teams) {
      if (!team) continue;
      for (Rigidbody2D* body : Bodies(*team)) {
        const engine::Vec2 at = body->position();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "frame " << frame;
        ASSERT_LT(std::fabs(at.x), half) << "team " << team->index << ", frame " << frame;
        ASSERT_GT(at.y, -0.1f) << "team " << team->index << ", frame " << frame;
      }
    }
    if (own && own->obj) {
      const engine::Vec2 followed = own->obj->transform().position().xy();
      EXPECT_LT((match().mainCamera->targetPosition() - followed).Length(), 1e-3f) << "frame " << frame;
    }
  }
  EXPECT_EQ(Steps() - before, kPlayFrames);
  EXPECT_LT(match().rumbleTeams, 6) << "fighters fell and were counted";
}

}  // namespace
