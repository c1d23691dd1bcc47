#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "profile/GameManager.h"
#include "support/GameHarness.h"
#include "support/KickUntilThePoint.h"
#include "support/TemporaryDirectory.h"

namespace {

struct RallyRecord {
  int map = -1, variant = -1;
  int64_t frames = 0;  // from the tap on the prompt to the point
  int leftPoints = 0, rightPoints = 0;
  std::vector<float> heads;  // where both heads lay when the point was scored

  bool operator==(const RallyRecord&) const = default;
};

void PrintTo(const RallyRecord& r, std::ostream* os) {
  *os << "map " << r.map << "/" << r.variant << ", " << r.frames << " frames, " << r.leftPoints << ":" << r.rightPoints;
}

// Walks to a two-player match (through the name screen on a first run) and plays its first
// rally with the same kicks every time.
RallyRecord PlayTheFirstRally(testing_support::GameHarness& game, bool firstRun) {
  RallyRecord r;
  if (firstRun) {
    EXPECT_TRUE(game.Type("UI/name/nameField", "Ana"));
    EXPECT_TRUE(game.Type("UI/name/ageField", "12"));
    EXPECT_TRUE(game.Tap("UI/name/confirmBtn"));
  }
  // The random map, so that the play stream picks the arena and its variant.
  GameManager::ins->SetUsedMap(GameManager::ins->mapData.randomMapId());
  EXPECT_TRUE(game.Tap("UI/mainMenu/home/twoPlayerBtn"));
  EXPECT_TRUE(game.Tap("UI/mainMenu/twoPlayer/changeMap/playBtn"));
  EXPECT_TRUE(game.WaitFor("UI/ingame/ready"));
  const GameController& match = *GameController::ins;
  for (size_t m = 0; m < match.maps.size(); ++m)
    for (size_t v = 0; v < match.maps[m].maps.size(); ++v)
      if (match.maps[m].maps[v]->activeSelf()) {
        r.map = static_cast<int>(m);
        r.variant = static_cast<int>(v);
      }

  EXPECT_TRUE(game.Tap("UI/ingame/ready/rightBtn"));
  const int64_t start = game.app().framesRun();
  uint32_t pace = 12345;  // the players' own rhythm, the same in every run
  EXPECT_TRUE(testing_support::KickUntilThePoint(game, pace)) << "the rally was decided";
  r.frames = game.app().framesRun() - start;
  r.leftPoints = match.twoPlayerLeftPoint;
  r.rightPoints = match.twoPlayerRightPoint;
  const PlayObject& pair = *match.p.back()->GetComponent<PlayObject>();
  for (const Player* head : {pair.left.get(), pair.right.get()}) {
    r.heads.push_back(head->transform().position().x);
    r.heads.push_back(head->transform().position().y);
  }
  return r;
}

// The first start draws the profile's missions and shows the name screen; a later one loads the
// profile and opens at home. Neither may move the play stream: the same seed plays the same.
TEST(RepeatableWalkTest, TheSameSeedPlaysTheSameRallyOnAFirstAndOnALaterRun) {
  testing_support::TemporaryDirectory data;
  RallyRecord first, later;
  {
    testing_support::GameHarness game({.seed = 23, .dataDirectory = data.path()});
    first = PlayTheFirstRally(game, true);
  }
  {
    testing_support::GameHarness game({.seed = 23, .dataDirectory = data.path()});
    ASSERT_TRUE(game.IsActive("UI/mainMenu/home")) << "a later run";
    later = PlayTheFirstRally(game, false);
  }
  EXPECT_EQ(first, later);
  EXPECT_GE(first.map, 0);
  EXPECT_EQ(first.leftPoints + first.rightPoints, 1);

  // The same walk with another seed meets another rally, or the comparison above shows nothing.
  testing_support::GameHarness other({.seed = 24, .dataDirectory = data.path()});
  EXPECT_NE(PlayTheFirstRally(other, false), first);
}

}  // namespace
