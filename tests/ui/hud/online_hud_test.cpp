// The online display during a match: the one kick button by finger, keys and pad, the stars of
// both sides, and the leave dialog over the running match.
#include <functional>

#include "../OnlineWalk.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIOnlineIngame.h"

namespace online {
namespace {

using engine::PadButton;

// The player's fighter is the right one of the pair and the computer's the left, so a kick is read
// from the right fighter and a fall of the left one is the player's point.
class OnlineHudTest : public OnlineWalk {
 protected:
  // Leaves the match at its ready prompt with time stopped, so a test that needs play must start
  // the rally first.
  void SetUp() override { StartMatch(); }

  bool Kicked() const { return match().right->isShot; }
  std::string Face() { return game.Find(kHud + "/jumpBtn")->GetComponent<engine::ui::Image>()->sprite()->name; }
  // The name must be one that KeyFromName knows, since its result is dereferenced unchecked.
  void Key(const char* name) { game.Key(*engine::KeyFromName(name)); }
  // The computer's fighter falls: the player's point.
  void ComputerFalls() { LandOnTheFloor(*pair().left); }
  void PlayerFalls() { LandOnTheFloor(*pair().right); }
  // Ends a rally without waiting for physics: it finds the first ground piece of a map variant
  // that is switched on and reports a collision between it and the fighter.
  void LandOnTheFloor(Player& fighter) {
    for (const Map& map : match().maps)
      for (const auto& variant : map.maps)
        if (variant->activeSelf())
          for (engine::Object* piece : variant->children())
            if (piece->tag() == "Ground") {
              engine::Object& head = fighter.object();
              // The ground piece receives the collision and the head is the other party, touching
              // at its own position, wherever the fighter is at that moment.
              game.app().scene().SendCollisionEnter(*piece, {&head, head.tag(), head.transform().position().xy()});
              return;
            }
    // This marks the test as failed but does not stop it, so the checks after the call still run.
    ADD_FAILURE() << "no floor is shown";
  }
};

struct StartCase {
  const char* name;
  const char* key;
};
// GoogleTest finds this overload by the argument's namespace and prints the case's name instead of
// its raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class KickKeys : public OnlineHudTest, public ::testing::WithParamInterface<StartCase> {};

// Either kick key starts the rally from the prompt without kicking, then kicks.
TEST_P(KickKeys, StartTheRallyThenKick) {
  ASSERT_EQ(timeScale(), 0);
  Key(GetParam().key);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(game.IsActive(kReady));
  EXPECT_FALSE(Kicked());
  // Only the press is pushed, so the key stays held through the following frames until the release
  // below.
  input().PushKeyDown(*engine::KeyFromName(GetParam().key));
  game.Frames(1);
  EXPECT_TRUE(Kicked());
  // The kick flag is set one frame after the press and must be gone five frames later; a held key
  // that kicked again could leave it set.
  game.Frames(5);
  EXPECT_EQ(Face(), "ui/kick_down.svg") << "held down while the key is";
  EXPECT_FALSE(Kicked()) << "a held key kicks once";
  input().PushKeyUp(*engine::KeyFromName(GetParam().key));
  game.Frames(1);
  EXPECT_EQ(Face(), "ui/kick_up.svg");
}

INSTANTIATE_TEST_SUITE_P(Keys, KickKeys, ::testing::Values(StartCase{"M", "m"}, StartCase{"Space", "space"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineHudTest, ZIsNotBoundInThisMode) {
  Key("z");
  // The prompt is still up, so the key did not start the rally; the second press checks the same
  // key in play.
  EXPECT_TRUE(game.IsActive(kReady));
  StartRally();
  Key("z");
  EXPECT_FALSE(Kicked());
  EXPECT_EQ(game.Text(kHud + "/jumpBtn/keyCap/key"), "M");
}

TEST_F(OnlineHudTest, APadsAStartsTheRallyWithoutAKickAndThenKicks) {
  input().PushPadConnected(0, true);
  // The connection arrives as pushed input, so a frame runs before the first button is pressed.
  game.Frames(1);
  game.Pad(PadButton::A);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(Kicked());
  input().PushPad(PadButton::A, true);
  game.Frames(1);
  EXPECT_TRUE(Kicked());
  EXPECT_EQ(Face(), "ui/kick_down.svg");
  input().PushPad(PadButton::A, false);
  game.Frames(1);
  EXPECT_EQ(Face(), "ui/kick_up.svg");
}

TEST_F(OnlineHudTest, AFingerOnTheBigButtonKicks) {
  StartRally();
  ASSERT_TRUE(game.Tap(kHud + "/jumpBtn"));
  EXPECT_TRUE(Kicked());
}

struct WayOut {
  const char* name;
  // Takes the game as an argument because the cases are built before any fixture exists.
  std::function<void(testing_support::GameHarness&)> open;
  bool byKeysOrPad;  // then the focus shows, on the dialog's cancel
};
void PrintTo(const WayOut& c, std::ostream* out) { *out << c.name; }

class LeaveDialog : public OnlineHudTest, public ::testing::WithParamInterface<WayOut> {};

// The dialog opens over the match, which runs on behind it; nothing under it takes a kick.
TEST_P(LeaveDialog, OpensOverTheRunningMatchAndCancelGoesBackToIt) {
  StartRally();
  // Every case needs the pad, even the home button's, because B closes the dialog at the end.
  input().PushPadConnected(0, true);
  game.Frames(1);
  // A failed assertion inside the opener returns only from the opener, so the next line checks
  // again that the dialog is up and stops the test if not.
  GetParam().open(game);
  ASSERT_TRUE(game.IsActive(kLeave));
  EXPECT_EQ(timeScale(), 1);
  // A copy of the position, to compare with where the fighter is 30 frames later.
  const engine::Vec3 before = pair().left->transform().position();
  game.Frames(30);
  EXPECT_NE(pair().left->transform().position(), before) << "the match goes on";
  Key("m");
  EXPECT_FALSE(Kicked());
  if (GetParam().byKeysOrPad) {
    EXPECT_TRUE(game.player().ExpectFocus(kLeave + "/cancel"));
  }
  game.Pad(PadButton::B);
  EXPECT_FALSE(game.IsActive(kLeave));
  EXPECT_TRUE(game.IsActive(kHud));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveDialog,
    ::testing::Values(WayOut{"HomeButton", [](testing_support::GameHarness& g) { ASSERT_TRUE(g.Tap(kHud + "/homeBtn")); }, false},
                      WayOut{"Escape", [](testing_support::GameHarness& g) { g.Key(*engine::KeyFromName("escape")); }, true},
                      WayOut{"PadB", [](testing_support::GameHarness& g) { g.Pad(PadButton::B); }, true},
                      WayOut{"PadStart", [](testing_support::GameHarness& g) { g.Pad(PadButton::Start); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineHudTest, LeavingGoesHomeClearsTheFightersAndRecordsNothingOfTheMatch) {
  StartRally();
  // A point is scored first, so the match being left has a result that could wrongly be recorded.
  ComputerFalls();
  ASSERT_TRUE(game.WaitFor(kReady, 3));
  StartRally();
  // Missions and coins are taken just before leaving, so whatever the first rally changed is not
  // counted against the exit.
  const std::vector<Mission> missions = profile().Missions();
  const auto coins = game.StoredInt("Coin Key");
  ASSERT_TRUE(game.Tap(kHud + "/homeBtn"));
  ASSERT_TRUE(game.Tap(kLeave + "/leaveBtn"));
  EXPECT_TRUE(game.IsActive(kHome));
  EXPECT_FALSE(game.IsActive("UI/ingame"));
  EXPECT_EQ(timeScale(), 1);
  // Gives anything delayed by the match time to run before the checks that nothing came of it.
  game.Frames(200);
  EXPECT_TRUE(match().p.empty());
  EXPECT_EQ(profile().Missions(), missions);
  EXPECT_EQ(game.StoredInt("Coin Key"), coins);
  EXPECT_FALSE(game.IsActive(kWin));
  EXPECT_FALSE(game.IsActive(kLose));
  EXPECT_EQ(game.ads().CountCalls("ShowInterstitial"), 0);
}

// Each point lights its side's star, closes the dialog and covers the home button until the
// next rally stands.
TEST_F(OnlineHudTest, APointLightsItsStarClosesTheDialogAndCoversTheWayOut) {
  StartRally();
  // The dialog is opened before the fall, so that the point has something to close.
  ASSERT_TRUE(game.Tap(kHud + "/homeBtn"));
  ComputerFalls();
  EXPECT_TRUE(game.IsActive(kHud + "/playerStars0"));
  EXPECT_FALSE(game.IsActive(kHud + "/enemyStars0"));
  EXPECT_FALSE(game.IsActive(kLeave));
  EXPECT_TRUE(game.IsActive(kHud + "/go"));
  // Here a tap that fails is the expected result: the button cannot be reached during the callout.
  EXPECT_FALSE(game.Tap(kHud + "/homeBtn"));
  Key("escape");
  game.Pad(PadButton::Start);
  EXPECT_FALSE(game.IsActive(kLeave));

  ASSERT_TRUE(game.WaitFor(kReady, 3));
  EXPECT_FALSE(game.IsActive(kHud + "/go"));
  StartRally();
  // The score is now one each: star 0 is lit on both sides, the player's kept from the rally
  // before, and star 1 on neither.
  PlayerFalls();
  EXPECT_TRUE(game.IsActive(kHud + "/enemyStars0"));
  EXPECT_FALSE(game.IsActive(kHud + "/enemyStars1"));
  EXPECT_TRUE(game.IsActive(kHud + "/playerStars0"));
  EXPECT_FALSE(game.IsActive(kHud + "/playerStars1"));
}

TEST_F(OnlineHudTest, ANewMatchStartsWithNoStarsAndTheDialogClosed) {
  StartRally();
  ComputerFalls();
  ASSERT_TRUE(game.WaitFor(kReady, 3));
  StartRally();
  // The match is left with a star lit and through the open dialog, the two things the next match
  // must not inherit.
  ASSERT_TRUE(game.Tap(kHud + "/homeBtn"));
  ASSERT_TRUE(game.Tap(kLeave + "/leaveBtn"));
  StartMatch();
  for (int star = 0; star < GameController::kWinningPoints; ++star) {
    EXPECT_FALSE(game.IsActive(kHud + "/playerStars" + std::to_string(star)));
    EXPECT_FALSE(game.IsActive(kHud + "/enemyStars" + std::to_string(star)));
  }
  // Reads the dialog's own switch, so a hidden parent cannot make an open dialog pass as closed.
  EXPECT_FALSE(game.Find(kLeave)->activeSelf());
}

}  // namespace
}  // namespace online
