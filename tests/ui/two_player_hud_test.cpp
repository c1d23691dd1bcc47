// The two-player display during a match: two people on one device, with fingers, keys and
// pads; the stars; the pause button and its cover.
#include <functional>

#include "TwoPlayerWalk.h"
#include "platform/core/Object.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/WidgetFrame.h"
#include "ui/hud/UITwoPlayerIngame.h"

namespace two_player {
namespace {

// Each test starts inside the first rally. Input pushed by the helpers is only queued, so a test
// pushes it, runs a frame with game.Frames and then reads the kicks and button faces; reading
// before that frame would show the old state.
class TwoPlayerHudTest : public TwoPlayerWalk {
 protected:
  void SetUp() override { EnterFirstRally(); }

  UITwoPlayerIngame& hud() { return *game.Find(kHud)->GetComponent<UITwoPlayerIngame>(); }
  // Whether each fighter was kicked in the frame that just ran (its hip goes limp for a frame).
  bool LeftKicked() { return match().left->isShot; }
  bool RightKicked() { return match().right->isShot; }
  // Returns the asset name of the sprite now on the button, which is how the tests tell a pressed
  // face from a released one.
  std::string Face(const std::string& button) {
    return game.Find(kHud + "/" + button)->GetComponent<engine::ui::Image>()->sprite()->name;
  }
  // Pointer events carry screen positions while widgets are laid out in canvas units, so the
  // centre goes through the canvas's fit. This keeps the fingers on the buttons whatever the
  // window size.
  engine::Vec2 ScreenCentre(const std::string& path) {
    const auto frame = engine::ui::WidgetFrame::Of(*game.Find(path));
    return frame->canvas->fit().CanvasToScreen(frame->CanvasCenter());
  }
  // Runs no frame itself, so two calls in a row land in the same frame. The finger number ties an
  // Up to its earlier Down.
  void Finger(engine::PointerEvent::Kind kind, int finger, const std::string& button) {
    input().PushPointer({kind, finger, ScreenCentre(kHud + "/" + button)});
  }
  // Press and release are separate and name the pad slot, so a test can hold A across frames and
  // choose which player's pad sends it.
  void PadDown(engine::PadButton button, int pad) { input().PushPad(button, true, pad); }
  void PadUp(engine::PadButton button, int pad) { input().PushPad(button, false, pad); }
  bool Paused() { return game.IsActive(kPause); }
};

TEST_F(TwoPlayerHudTest, TwoFingersDownAtOnceKickBothFightersAndHoldBothFaces) {
  Finger(engine::PointerEvent::Kind::Down, 1, "leftBtn");
  Finger(engine::PointerEvent::Kind::Down, 2, "rightBtn");
  game.Frames(1);
  EXPECT_EQ(Face("leftBtn"), "ui/kick_down.svg");
  EXPECT_EQ(Face("rightBtn"), "ui/kick_down.svg");
  // The kicks are checked in the frame that handles the release, whereas the key test below finds
  // them in the frame of the press.
  Finger(engine::PointerEvent::Kind::Up, 1, "leftBtn");
  Finger(engine::PointerEvent::Kind::Up, 2, "rightBtn");
  game.Frames(1);
  EXPECT_TRUE(LeftKicked());
  EXPECT_TRUE(RightKicked());
  EXPECT_EQ(Face("leftBtn"), "ui/kick_up.svg");
  EXPECT_EQ(Face("rightBtn"), "ui/kick_up.svg");
}

TEST_F(TwoPlayerHudTest, EachPlayerKicksWithTheKeyOnTheButtonAndTheFaceStaysDownWhileItIsHeld) {
  EXPECT_EQ(game.Text(kHud + "/leftBtn/keyCap/key"), "Z");
  EXPECT_EQ(game.Text(kHud + "/rightBtn/keyCap/key"), "M");
  input().PushKeyDown(kLeftKick);
  game.Frames(1);
  EXPECT_TRUE(LeftKicked());
  EXPECT_FALSE(RightKicked());
  // Long enough for the kick flag of the first frame to clear while the key stays down, so a
  // repeated kick would show.
  game.Frames(10);
  EXPECT_EQ(Face("leftBtn"), "ui/kick_down.svg");
  EXPECT_FALSE(LeftKicked()) << "a held key kicks once";
  // One player's release and the other's press share a frame: each face must follow its own key,
  // and the release must not kick.
  input().PushKeyUp(kLeftKick);
  input().PushKeyDown(kRightKick);
  game.Frames(1);
  EXPECT_EQ(Face("leftBtn"), "ui/kick_up.svg");
  EXPECT_EQ(Face("rightBtn"), "ui/kick_down.svg");
  EXPECT_TRUE(RightKicked());
  EXPECT_FALSE(LeftKicked());
}

struct PadCase {
  const char* name;
  std::vector<int> connected;  // pad slots with a device in them
  int pressing;                // the pad whose A goes down
  bool kicksLeft, kicksRight;
};
void PrintTo(const PadCase& c, std::ostream* out) { *out << c.name; }

class PadKickTest : public TwoPlayerHudTest, public ::testing::WithParamInterface<PadCase> {};

// Pads are connected a frame before the press, so the sides are settled by then. With pads 0 and 1
// present the slot picks the side; with only slot 1 filled, its pad still plays right.
TEST_P(PadKickTest, APadsAKicksTheFighterOfItsSide) {
  const PadCase& c = GetParam();
  for (int pad : c.connected) input().PushPadConnected(pad, true);
  game.Frames(1);
  PadDown(engine::PadButton::A, c.pressing);
  game.Frames(1);
  EXPECT_EQ(LeftKicked(), c.kicksLeft);
  EXPECT_EQ(RightKicked(), c.kicksRight);
  // The unplugged case expects no kick, so there is no pressed face to look at; no case expects
  // both kicks.
  if (c.kicksLeft || c.kicksRight) {
    EXPECT_EQ(Face(c.kicksLeft ? "leftBtn" : "rightBtn"), "ui/kick_down.svg");
  }
  PadUp(engine::PadButton::A, c.pressing);
  game.Frames(1);
  EXPECT_EQ(Face("leftBtn"), "ui/kick_up.svg");
  EXPECT_EQ(Face("rightBtn"), "ui/kick_up.svg");
}

INSTANTIATE_TEST_SUITE_P(
    Pads, PadKickTest,
    ::testing::Values(PadCase{"TwoPadsFirstIsLeft", {0, 1}, 0, true, false},
                      PadCase{"TwoPadsSecondIsRight", {0, 1}, 1, false, true},
                      PadCase{"ALonePadIsRight", {0}, 0, false, true},
                      PadCase{"ALonePadInTheSecondSlotIsRight", {1}, 1, false, true},
                      PadCase{"AnUnpluggedSlotKicksNobody", {0}, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoPlayerHudTest, APadPluggedInDuringTheMatchJoinsAtOnce) {
  input().PushPadConnected(0, true);
  game.Frames(1);
  PadDown(engine::PadButton::A, 0);
  game.Frames(1);
  EXPECT_TRUE(RightKicked());
  // Pad 0 must be let go here, or its next A would not be a new press.
  PadUp(engine::PadButton::A, 0);
  // A second pad: the first now plays the left side.
  input().PushPadConnected(1, true);
  game.Frames(1);
  PadDown(engine::PadButton::A, 0);
  PadDown(engine::PadButton::A, 1);
  game.Frames(1);
  EXPECT_TRUE(LeftKicked());
  EXPECT_TRUE(RightKicked());
}

// A fighter kicked over and over loses the rally, so the left key earns the right side's stars.
// After point 2, for example, rightStars0 and rightStars1 are lit and the later ones dark.
TEST_F(TwoPlayerHudTest, StarKStandsForPointKPlusOne) {
  for (int point = 1; point <= 3; ++point) {
    KickUntilPoint(kLeftKick);
    for (int star = 0; star < GameController::kWinningPoints; ++star) {
      EXPECT_EQ(game.IsActive(kHud + "/rightStars" + std::to_string(star)), star < point) << "point " << point;
      EXPECT_FALSE(game.IsActive(kHud + "/leftStars" + std::to_string(star)));
    }
    NextRally();
  }
  KickUntilPoint(kRightKick);
  EXPECT_TRUE(game.IsActive(kHud + "/leftStars0"));
  EXPECT_FALSE(game.IsActive(kHud + "/leftStars1"));
}

// Once a rally is decided no way leads to the pause screen until the next rally is set up.
TEST_F(TwoPlayerHudTest, ThePauseButtonIsCoveredWhileARallyIsDecided) {
  KickUntilPoint(kLeftKick);
  ASSERT_TRUE(game.IsActive(kHud + "/go"));
  EXPECT_FALSE(game.Tap(kHud + "/pauseBtn"));
  // The same ways that PauseWayTest shows pausing a running rally.
  game.Key(*engine::KeyFromName("escape"));
  game.Pad(engine::PadButton::B);
  game.Pad(engine::PadButton::Start);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(game.ads().CountCalls("ShowInterstitial"), 0);

  NextRally();
  EXPECT_FALSE(game.IsActive(kHud + "/go"));
  // The same tap now succeeds, which shows that the earlier refusal came from the decided rally
  // and not from a wrong path.
  EXPECT_TRUE(game.Tap(kHud + "/pauseBtn"));
  EXPECT_TRUE(Paused());
}

struct PauseWay {
  const char* name;
  // Takes the harness as an argument because the parameter values are built before any fixture
  // exists.
  std::function<void(testing_support::GameHarness&)> press;
};
void PrintTo(const PauseWay& c, std::ostream* out) { *out << c.name; }

class PauseWayTest : public TwoPlayerHudTest, public ::testing::WithParamInterface<PauseWay> {};

TEST_P(PauseWayTest, PausesTheMatch) {
  GetParam().press(game);
  EXPECT_TRUE(Paused());
  EXPECT_EQ(timeScale(), 0);
}

// A failed ASSERT_TRUE in the Tap lambda leaves only the lambda; the test body goes on and its own
// checks fail too.
INSTANTIATE_TEST_SUITE_P(
    Ways, PauseWayTest,
    ::testing::Values(PauseWay{"Tap", [](auto& g) { ASSERT_TRUE(g.Tap(kHud + "/pauseBtn")); }},
                      PauseWay{"Escape", [](auto& g) { g.Key(*engine::KeyFromName("escape")); }},
                      PauseWay{"PadStart", [](auto& g) { g.Pad(engine::PadButton::Start); }},
                      PauseWay{"PadB", [](auto& g) { g.Pad(engine::PadButton::B); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace two_player
