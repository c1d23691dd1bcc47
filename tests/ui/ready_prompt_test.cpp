// The prompt before every two-player rally: the bell, the frozen match, either player's start,
// and nothing else getting through while it is up.
#include <algorithm>
#include <functional>

#include "TwoPlayerWalk.h"
#include "fighters/PlayObject.h"
#include "platform/core/Object.h"
#include "platform/input/KeyNames.h"
#include "ui/hud/UIReady.h"

namespace two_player {
namespace {

class ReadyPromptTest : public TwoPlayerWalk {
 protected:
  void SetUp() override {
    OpenMapScreen();
    StartMatch();
  }
  UIReady& ready() { return *game.Find(kReady)->GetComponent<UIReady>(); }
  engine::Vec3 HeadAt() { return match().left->transform().position(); }
};

TEST_F(ReadyPromptTest, RingsTheBellAndHoldsTheMatchFrozenWithBothHalvesUp) {
  EXPECT_EQ(EffectCount("bell"), 1);
  EXPECT_EQ(timeScale(), 0);
  for (const char* part : {"left", "right", "leftBtn", "rightBtn", "leftArrowImg", "rightArrowImg"})
    EXPECT_TRUE(game.IsActive(kReady + "/" + part)) << part;
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(game.IsActive(kReady + "/rightBtn" + std::to_string(i)));
  const engine::Vec3 before = HeadAt();
  game.WaitReal(2);
  EXPECT_EQ(HeadAt().x, before.x);
  EXPECT_EQ(HeadAt().y, before.y);
  EXPECT_TRUE(game.IsActive(kReady));
}

// The hints name the way to start of the device used last; none of these presses starts.
TEST_F(ReadyPromptTest, TheHintsNameTheDeviceUsedLast) {
  struct Step {
    const char* device;
    std::function<void()> press;
    const char *left, *right;
  };
  const Step steps[] = {
      {"keyboard", [&] { game.Key('x'); }, "Press Z to start", "Press M to start"},
      {"pad", [&] { game.Pad(engine::PadButton::Up); }, "Press A to start", "Press A to start"},
      {"touch", [&] { input().PushPointer({engine::PointerEvent::Kind::Down, 1, {640, 360}}); }, "Tap to start", "Tap to start"},
      {"keyboard again", [&] { game.Key('x'); }, "Press Z to start", "Press M to start"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.device);
    step.press();
    game.Frames(1);
    EXPECT_TRUE(game.IsActive(kReady));
    EXPECT_EQ(game.Text(kReady + "/left"), step.left);
    EXPECT_EQ(game.Text(kReady + "/right"), step.right);
  }
}

struct StartWay {
  const char* name;
  std::function<void(TwoPlayerWalk&, testing_support::GameHarness&)> press;
};
void PrintTo(const StartWay& c, std::ostream* out) { *out << c.name; }

class StartWayTest : public ReadyPromptTest, public ::testing::WithParamInterface<StartWay> {};

// The press that starts the rally does not kick as well, and a key held on does not either.
TEST_P(StartWayTest, StartsTheRallyWithoutAKick) {
  GetParam().press(*this, game);
  EXPECT_FALSE(game.IsActive(kReady));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(match().left->isShot);
  EXPECT_FALSE(match().right->isShot);
  game.Frames(20);
  EXPECT_FALSE(match().left->isShot);
  EXPECT_FALSE(match().right->isShot);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StartWayTest,
    ::testing::Values(
        StartWay{"LeftTap", [](auto&, auto& g) { ASSERT_TRUE(g.Tap(kReady + "/leftBtn")); }},
        StartWay{"RightTap", [](auto&, auto& g) { ASSERT_TRUE(g.Tap(kReady + "/rightBtn")); }},
        StartWay{"LeftKeyHeld", [](auto&, auto& g) {
                   g.app().input().PushKeyDown(kLeftKick);
                   g.Frames(1);
                 }},
        StartWay{"RightKeyHeld", [](auto&, auto& g) {
                   g.app().input().PushKeyDown(kRightKick);
                   g.Frames(1);
                 }},
        StartWay{"LeftPlayersPad", [](auto&, auto& g) {
                   g.app().input().PushPadConnected(0, true);
                   g.app().input().PushPadConnected(1, true);
                   g.app().input().PushPad(engine::PadButton::A, true, 0);
                   g.Frames(1);
                 }},
        StartWay{"RightPlayersPadHeld", [](auto&, auto& g) {
                   g.app().input().PushPadConnected(0, true);
                   g.app().input().PushPadConnected(1, true);
                   g.app().input().PushPad(engine::PadButton::A, true, 1);
                   g.Frames(1);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Lying over the match, the prompt keeps the display's buttons out of reach: no kick, and no
// pause that would unfreeze the match behind it.
TEST_F(ReadyPromptTest, NothingUnderThePromptActs) {
  EXPECT_FALSE(game.Tap(kHud + "/pauseBtn"));
  EXPECT_FALSE(game.Tap(kHud + "/leftBtn"));
  EXPECT_FALSE(match().left->isShot);
  EXPECT_EQ(game.ads().CountCalls("ShowInterstitial"), 0);
  EXPECT_TRUE(game.IsActive(kReady));
  EXPECT_EQ(timeScale(), 0);
}

struct LeaveWay {
  const char* name;
  std::function<void(testing_support::GameHarness&)> press;
};
void PrintTo(const LeaveWay& c, std::ostream* out) { *out << c.name; }

class PromptLeaveTest : public ReadyPromptTest, public ::testing::WithParamInterface<LeaveWay> {};

// The two-player display offers a pause: Escape, B and Start bring it up over the prompt, and
// the match stays frozen there and after Continue, until a start button starts the rally.
TEST_P(PromptLeaveTest, OpensThePauseScreenOverTheStillFrozenMatch) {
  GetParam().press(game);
  ASSERT_TRUE(game.IsActive(kPause));
  EXPECT_TRUE(game.IsActive(kReady));
  EXPECT_EQ(timeScale(), 0);
  game.Pad(engine::PadButton::A);  // on Continue: it closes the pause and does not start the rally
  EXPECT_FALSE(game.IsActive(kPause));
  EXPECT_TRUE(game.IsActive(kReady));
  game.Frames(2);
  EXPECT_EQ(timeScale(), 0);
  game.Pad(engine::PadButton::A);
  EXPECT_FALSE(game.IsActive(kReady));
  EXPECT_EQ(timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, PromptLeaveTest,
                         ::testing::Values(LeaveWay{"Escape", [](auto& g) { g.Key(*engine::KeyFromName("escape")); }},
                                           LeaveWay{"PadB", [](auto& g) { g.Pad(engine::PadButton::B); }},
                                           LeaveWay{"PadStart", [](auto& g) { g.Pad(engine::PadButton::Start); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadyPromptTest, HomeFromThePauseOverThePromptLeavesTheMatch) {
  game.Key(*engine::KeyFromName("escape"));
  ASSERT_TRUE(game.Tap(kPause + "/homeBtn"));
  EXPECT_TRUE(game.IsActive(kHome));
  EXPECT_FALSE(game.IsActive(kReady));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(match().p.empty());
}

// A pause that closes over the prompt (its interstitial outlasted the rally) leaves the match
// frozen behind the prompt.
TEST_F(ReadyPromptTest, AContinueOverThePromptLeavesTheMatchFrozen) {
  match().Continue();
  EXPECT_EQ(timeScale(), 0) << "the next frame would step the match before the prompt froze it again";
  game.Frames(2);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(game.IsActive(kReady));
}

TEST_F(ReadyPromptTest, TheArrowsBobOnRealTimeAndStartFromTheirPlaceEachShowing) {
  const engine::Object& arrow = *game.Find(kReady + "/leftArrowImg");
  const float rest = ready().leftArrowPos.y;
  const float speed = ready().speed;
  ASSERT_GT(speed, 0);
  // Eleven steps down and eleven up, again and again, while the match stands frozen.
  float lowest = rest, highest = rest;
  for (int frame = 0; frame < 120; ++frame) {
    game.Frames(1);
    lowest = std::min(lowest, arrow.transform().position().y);
    highest = std::max(highest, arrow.transform().position().y);
  }
  EXPECT_FLOAT_EQ(lowest, rest - UIReady::kArrowSteps * speed);
  EXPECT_FLOAT_EQ(highest, rest);

  // Left mid-bob, the next rally's prompt starts from the recorded place again (its first
  // step is taken at once).
  game.Frames(5);
  ASSERT_TRUE(game.Tap(kReady + "/leftBtn"));
  KickUntilPoint(kLeftKick);
  ASSERT_TRUE(game.WaitFor(kReady, 3));
  EXPECT_FLOAT_EQ(arrow.transform().position().y, rest - speed);
  EXPECT_EQ(EffectCount("bell"), 2);
}

// Puts up the next rally's prompt from inside a frame, as the wait after a point does, once armed.
class PutsUpTheNextRally : public engine::Component {
 public:
  bool armed = false;

 protected:
  void Update() override {
    if (!armed) return;
    armed = false;
    GameController::ins->Restart2P();
  }
};

// Pad A pressed in the very frame the prompt comes up was meant for what came before it (a
// kick of the rally just decided): the prompt stays up over the frozen match, and only the next
// press starts the rally.
TEST_F(ReadyPromptTest, PadAInTheFrameThePromptAppearsDoesNotStartTheRally) {
  input().PushPadConnected(0, true);
  ASSERT_TRUE(game.Tap(kReady + "/leftBtn"));
  auto& next = game.app().scene().CreateObject("next rally").AddComponent<PutsUpTheNextRally>();
  game.Frames(1);
  ASSERT_FALSE(game.IsActive(kReady));

  next.armed = true;
  input().PushPad(engine::PadButton::A, true, 0);
  game.Frames(1);
  ASSERT_TRUE(game.IsActive(kReady)) << "the prompt came up in the frame of the press";
  game.Frames(5);
  EXPECT_TRUE(game.IsActive(kReady));
  EXPECT_EQ(timeScale(), 0);

  input().PushPad(engine::PadButton::A, false, 0);
  game.Frames(1);
  input().PushPad(engine::PadButton::A, true, 0);
  game.Frames(1);
  EXPECT_FALSE(game.IsActive(kReady));
  EXPECT_EQ(timeScale(), 1);
}

}  // namespace
}  // namespace two_player
