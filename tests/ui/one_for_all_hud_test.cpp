// The one-for-all display as one player steers four bouts: the keys, the pad, the fingers, the
// stars, the countdown, and four bouts that each read under their own kick button.
#include <algorithm>
#include <optional>

#include "support/RoadScreens.h"
#include "OneForAllWalk.h"
#include "platform/input/KeyNames.h"
#include "platform/render/Camera.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ScreenRectOf.h"

namespace one_for_all {
namespace {

using engine::PadButton;
using Kicks = std::array<int, UIOneForAllIngame::kBouts>;

engine::Vec2 Centre(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

class OneForAllHudTest : public OneForAllWalk {
 protected:
  void SetUp() override {
    EnterTower();
    StartFloor();
  }
  std::optional<std::string> Count() { return game.Text(kHud + "/countTxt"); }
  float timeScale() { return engine::Time::timeScale(); }
};

class StartKeyTest : public OneForAllHudTest, public ::testing::WithParamInterface<int> {};

// Any of the four keys starts the floor from the prompt without kicking; then each kicks its
// own bout, and only that one.
TEST_P(StartKeyTest, StartsTheFloorWithoutAKickThenEveryKeyKicksItsOwnBout) {
  game.Key(kKeys[GetParam()]);
  EXPECT_FALSE(game.IsActive(kReady));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(kicks, Kicks{});
  for (int bout = 0; bout < UIOneForAllIngame::kBouts; ++bout) {
    game.Key(kKeys[bout]);
    Kicks expected{};
    std::fill(expected.begin(), expected.begin() + bout + 1, 1);
    EXPECT_EQ(kicks, expected) << "after key " << char(kKeys[bout]);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, StartKeyTest, ::testing::Range(0, UIOneForAllIngame::kBouts),
                         [](const auto& info) { return std::string(1, char(std::toupper(kKeys[info.param]))); });

class StartPadTest : public OneForAllHudTest, public ::testing::WithParamInterface<int> {};

// Each face button starts the floor from the prompt without kicking (B too, which goes back
// elsewhere); then each kicks its own bout, B the fourth, and Start pauses.
TEST_P(StartPadTest, StartsTheFloorWithoutAKickThenEachFaceButtonKicksItsBoutAndStartPauses) {
  game.Pad(UIOneForAllIngame::kPadKicks[GetParam()]);
  EXPECT_FALSE(game.IsActive(kReady));
  EXPECT_FALSE(game.IsActive(kPause));
  EXPECT_EQ(kicks, Kicks{});
  for (PadButton button : UIOneForAllIngame::kPadKicks) game.Pad(button);
  EXPECT_EQ(kicks, (Kicks{1, 1, 1, 1}));
  EXPECT_FALSE(game.IsActive(kPause)) << "B is the fourth kick here, not the way to the pause";
  // On the pause screen B (back) and A (on Continue) go back into the floor, and kick nothing.
  for (PadButton resume : {PadButton::B, PadButton::A}) {
    game.Pad(PadButton::Start);
    EXPECT_TRUE(game.IsActive(kPause));
    EXPECT_EQ(timeScale(), 0);
    game.Pad(resume);
    EXPECT_FALSE(game.IsActive(kPause));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(kicks, (Kicks{1, 1, 1, 1}));
  }
}

INSTANTIATE_TEST_SUITE_P(Pad, StartPadTest, ::testing::Range(0, UIOneForAllIngame::kBouts),
                         [](const auto& info) { return "face" + std::to_string(info.param); });

TEST_F(OneForAllHudTest, TheButtonsShowTheKeysAndWhileAPadIsInUseItsFaceButtons) {
  const char* keys[] = {"D", "F", "J", "K"};
  const char* faces[] = {"X", "Y", "A", "B"};
  for (int i = 0; i < UIOneForAllIngame::kBouts; ++i) {
    EXPECT_TRUE(game.IsActive(At(kHud, "jumpBtns", i) + "/keyCap"));
    EXPECT_FALSE(game.IsActive(At(kHud, "jumpBtns", i) + "/padCap"));
    EXPECT_EQ(game.Text(At(kHud, "jumpBtns", i) + "/keyCap/label"), keys[i]);
    EXPECT_EQ(game.Text(At(kHud, "jumpBtns", i) + "/padCap/label"), faces[i]);
  }
  game.Pad(PadButton::A);  // plugs the pad in, and starts the floor
  for (int i = 0; i < UIOneForAllIngame::kBouts; ++i) {
    EXPECT_FALSE(game.IsActive(At(kHud, "jumpBtns", i) + "/keyCap")) << i;
    EXPECT_TRUE(game.IsActive(At(kHud, "jumpBtns", i) + "/padCap")) << i;
  }
}

TEST_F(OneForAllHudTest, FourFingersKickTheFourBoutsAtOnce) {
  game.Key(kKeys[0]);
  engine::Input& input = game.app().input();
  std::vector<engine::Vec2> centres;
  for (int i = 0; i < UIOneForAllIngame::kBouts; ++i)
    centres.push_back(Centre(*engine::ui::testing::ScreenRectOf(*game.Find(At(kHud, "jumpBtns", i)))));
  for (int i = 0; i < UIOneForAllIngame::kBouts; ++i) input.PushPointer({engine::PointerEvent::Kind::Down, i + 1, centres[i]});
  game.Frames(1);
  for (int i = 0; i < UIOneForAllIngame::kBouts; ++i) input.PushPointer({engine::PointerEvent::Kind::Up, i + 1, centres[i]});
  game.Frames(1);
  EXPECT_EQ(kicks, (Kicks{1, 1, 1, 1}));
}

TEST_F(OneForAllHudTest, TheSlotsShowTheWinsTheFloorAsksForAndADecidedBoutLosesItsButton) {
  for (int k = 0; k < UIOneForAllIngame::kBouts; ++k) {
    EXPECT_EQ(game.IsActive(At(kHud, "slots", k)), k < Team()) << k;
    EXPECT_FALSE(game.IsActive(At(kHud, "stars", k))) << k;
  }
  game.Key(kKeys[0]);
  Decide(2, true);
  EXPECT_FALSE(game.IsActive(At(kHud, "jumpBtns", 2)));
  EXPECT_TRUE(game.IsActive(At(kHud, "stars", 0)));
  Decide(0, false);
  EXPECT_FALSE(game.IsActive(At(kHud, "jumpBtns", 0)));
  EXPECT_FALSE(game.IsActive(At(kHud, "stars", 1)));
  EXPECT_TRUE(game.IsActive(At(kHud, "jumpBtns", 1)));
  EXPECT_TRUE(game.IsActive(At(kHud, "jumpBtns", 3)));
  // The star pops past its size and settles, on real time.
  const engine::Object& star = *game.Find(At(kHud, "stars", 0) + "/star");
  float largest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    game.Frames(1);
    largest = std::max(largest, star.transform().localScale().x);
  }
  EXPECT_GT(largest, 1.5f);
  EXPECT_FLOAT_EQ(star.transform().localScale().x, 1);
}

// A floor lost by its last bout plays on until its lose screen: the pause is shut meanwhile, so
// no way home leads to that screen a moment later.
TEST_F(OneForAllHudTest, ADecidedFloorShutsThePauseUntilItsResult) {
  game.Key(kKeys[0]);
  for (int bout = 0; bout < UIOneForAllIngame::kBouts; ++bout) Decide(bout, false);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(game.Tap(kHud + "/pauseBtn"));
  game.Key(*engine::KeyFromName("escape"));
  game.Pad(PadButton::Start);
  EXPECT_FALSE(game.IsActive(kPause));
  EXPECT_TRUE(game.WaitFor(kLose, 3));
}

// Whole seconds of play, 0:30 down to 0:1; frozen by the pause; the last five press.
TEST_F(OneForAllHudTest, TheCountdownShowsWholeSecondsHoldsWhilePausedAndPressesInItsLastFive) {
  EXPECT_EQ(Count(), "0:30");
  game.Key(kKeys[0]);
  // Only the clock's tocks: the fighters may thud on the floor meanwhile.
  const auto newTicks = [this] {
    const std::vector<std::string> sounds = NewSounds();
    return std::count(sounds.begin(), sounds.end(), "tick");
  };
  newTicks();
  ASSERT_TRUE(game.WaitGame(1));
  EXPECT_EQ(Count(), "0:29");
  ASSERT_TRUE(game.Tap(kHud + "/pauseBtn"));
  ASSERT_TRUE(game.IsActive(kPause));
  game.WaitReal(3);
  EXPECT_EQ(Count(), "0:29");
  ASSERT_TRUE(game.Tap(kPause + "/closeBtn"));

  const engine::ui::Animator& clock = *game.Find(kHud + "/countTxt")->GetComponent<engine::ui::Animator>();
  ASSERT_TRUE(game.WaitGame(23));
  EXPECT_EQ(Count(), "0:6");
  EXPECT_EQ(clock.currentState(), "calm");
  EXPECT_EQ(newTicks(), 0);
  ASSERT_TRUE(game.WaitGame(1));
  EXPECT_EQ(Count(), "0:5");
  EXPECT_EQ(clock.currentState(), "hurry");
  ASSERT_TRUE(game.WaitGame(4));
  EXPECT_EQ(Count(), "0:1");
  EXPECT_EQ(newTicks(), 5);
  EXPECT_TRUE(game.IsActive(kHud));
  game.Frames(kFramesPerSecond + 1);
  EXPECT_EQ(timeScale(), 0) << "0:0: the floor is lost";
  EXPECT_TRUE(game.WaitFor(kLose, 3));
}

using testing_support::Screen;

class BoutLayoutTest : public OneForAllHudTest, public ::testing::WithParamInterface<Screen> {};

// Each kick button stands under its own bout, between the walls around it, and every fighter
// stands on the screen above the buttons.
TEST_P(BoutLayoutTest, EachKickButtonStandsUnderItsOwnBoutAndAllFourReadOnTheScreen) {
  ASSERT_TRUE(game.player().Resize(GetParam().width, GetParam().height));
  game.Frames(2);
  const engine::Camera& camera = *engine::Camera::main();
  const std::array<float, 5> walls = {-6, -3, 0, 3, 6};  // the arena's sides and its dividers
  for (int i = 0; i < UIOneForAllIngame::kBouts; ++i) {
    const engine::Rect button = *engine::ui::testing::ScreenRectOf(*game.Find(At(kHud, "jumpBtns", i)));
    const float left = camera.WorldToScreenPoint({walls[i], 0}).x, right = camera.WorldToScreenPoint({walls[i + 1], 0}).x;
    EXPECT_GT(Centre(button).x, left) << i;
    EXPECT_LT(Centre(button).x, right) << i;
    for (const Player* fighter : {pair(i).left.get(), pair(i).right.get()}) {
      const engine::Vec2 head = camera.WorldToScreenPoint(fighter->transform().position().xy());
      EXPECT_GT(head.x, 0) << i;
      EXPECT_LT(head.x, GetParam().width) << i;
      EXPECT_GT(head.y, 0) << i;
      EXPECT_LT(head.y, button.y) << i << ": the head stands above the button";
    }
  }
  EXPECT_GE(camera.WorldToScreenPoint({walls.front(), 0}).x, 0);
  EXPECT_LE(camera.WorldToScreenPoint({walls.back(), 0}).x, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoutLayoutTest,
                         testing_support::kRoadScreens, testing_support::ScreenName);

}  // namespace
}  // namespace one_for_all
