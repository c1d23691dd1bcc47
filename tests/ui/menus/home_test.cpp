// Home: the mode buttons, the character shop, the missions, the no-connection overlay, and the
// main menu's own refresh and way back home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MenuWalk.h"
#include "match/GameController.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UIMission.h"

namespace menus {
namespace {

// Taps the buttons of home and its bars, or calls the menu directly, then checks which objects
// under UI/mainMenu are active and what gameMode holds. A table covers the mode buttons that share
// one pattern. The Connection fixture decides whether the device counts as online, and the
// remaining tests use plain AtHome for the missions, the menu's fields, the time scale and the
// music. Several tests first put gameMode on some other value, so that a leftover cannot pass for
// the result of the tap.
struct ModeCase {
  const char* name;
  const char* button;  // on the home screen
  // Also the parent of the back button, so it names the inner panel: "rumble/main" leads to
  // UI/mainMenu/rumble/main/backBtn.
  const char* screen;  // of the main menu: the mode screen it opens on
  GameMode mode;       // gameMode afterwards
  bool currencyBar;    // shown above the screen
};

// AtHome already brings the gtest fixture base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class ModeButtons : public AtHome, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeButtons, LeadToTheirScreenWhoseBackButtonLeadsHome) {
  const ModeCase& c = GetParam();
  const std::string screen = std::string("UI/mainMenu/") + c.screen;
  GameController::ins->gameMode = GameMode::Online;  // none of these modes
  ASSERT_TRUE(game.Tap(std::string("UI/mainMenu/home/") + c.button));
  EXPECT_TRUE(game.IsActive(screen));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/home"));
  EXPECT_EQ(GameController::ins->gameMode, c.mode);
  // The currency bar follows the case, while the settings bar must be hidden for every case of the
  // table.
  EXPECT_EQ(game.IsActive("UI/mainMenu/general"), c.currencyBar);
  EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting"));

  ASSERT_TRUE(game.Tap(screen + "/backBtn"));
  EXPECT_FALSE(game.IsActive(screen));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  // Back has to bring both bars back as well, not just swap the mode screen for home.
  EXPECT_TRUE(game.IsActive("UI/mainMenu/general"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting"));
}

// The lambda makes the case's name the last part of the test's name, as in
// Home/ModeButtons.<test>/Rumble. gtest needs these names to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Home, ModeButtons,
    ::testing::Values(ModeCase{"OneForAll", "oneForAllBtn", "oneForAll/main", GameMode::OneForAll, false},
                      ModeCase{"Rumble", "rumbleBtn", "rumble/main", GameMode::Rumble, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtHome, TwoPlayerLeadsToTheTwoPlayerSetUp) {
  // Starts on a different mode, so TwoPlayer below can only come from the tap.
  GameController::ins->gameMode = GameMode::Rumble;
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/twoPlayerBtn"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/twoPlayer"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/home"));
  EXPECT_EQ(GameController::ins->gameMode, GameMode::TwoPlayer);
}

TEST_F(AtHome, BothMissionButtonsOpenTheMissionsOverHomeAndCloseClosesThem) {
  // The second button is tapped in the state the first round left, so closing must also leave the
  // bar usable.
  for (const char* button : {"UI/mainMenu/generalSetting/missionBtn", "UI/mainMenu/generalSetting/missionBtn2"}) {
    ASSERT_TRUE(game.Tap(button));
    EXPECT_TRUE(game.IsActive("UI/mainMenu/mission"));
    EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));  // underneath
    // The first row being there shows that opening also fills the list.
    EXPECT_TRUE(game.IsActive("UI/mainMenu/mission/content/Content/missionPrfb0"));
    // The overlay is modal: home cannot be tapped through it.
    EXPECT_FALSE(game.Tap("UI/mainMenu/home/rumbleBtn"));
    ASSERT_TRUE(game.Tap("UI/mainMenu/mission/closeBtn"));
    EXPECT_FALSE(game.IsActive("UI/mainMenu/mission"));
    EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
    EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting"));
  }
}

// Replaces the device's reachability answer with the fixture's own flag, which a test may flip
// halfway through.
class Connection : public AtHome {
 protected:
  Connection() {
    // The lambda captures the fixture and not a value, so each query reads the flag as it is at
    // that moment and a change needs no new override.
    game.app().device().SetNetworkReachableOverride([this] { return online; });
  }
  // A test is offline until it sets this.
  bool online = false;
};

TEST_F(Connection, OnlineWhileOfflineShowsTheOverlayAndLeavesTheModeAlone) {
  GameController::ins->gameMode = GameMode::Rumble;
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/onlineBtn"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/noInternet"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/online"));
  // A refused attempt must not leave the mode on Online while the player is still at home.
  EXPECT_EQ(GameController::ins->gameMode, GameMode::Rumble);

  // Still offline: closed and at once open again.
  ASSERT_TRUE(game.Tap("UI/mainMenu/noInternet/tryAgainBtn"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/noInternet"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/online"));

  ASSERT_TRUE(game.Tap("UI/mainMenu/noInternet/cancelBtn"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/noInternet"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  EXPECT_EQ(GameController::ins->gameMode, GameMode::Rumble);
}

TEST_F(Connection, TryAgainOnceConnectedGoesOnline) {
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/onlineBtn"));
  // Flipped between the two taps: the retry has to ask for the connection anew instead of keeping
  // the first answer.
  online = true;
  ASSERT_TRUE(game.Tap("UI/mainMenu/noInternet/tryAgainBtn"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/noInternet"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/online"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/home"));
  EXPECT_EQ(GameController::ins->gameMode, GameMode::Online);
}

TEST_F(Connection, OnlineWhileConnectedOpensTheOpponentSearchAlone) {
  online = true;
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/onlineBtn"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/noInternet"));
  // The search, win and lose panels share the parent "online", so each is checked by itself; an
  // active parent would not tell which one shows.
  EXPECT_TRUE(game.IsActive("UI/mainMenu/online/changeEnemy"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/online/win"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/online/lose"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/home"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/general"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting"));
  EXPECT_EQ(GameController::ins->gameMode, GameMode::Online);
}

// The menu's refresh (every return from a match) chooses home, closes both overlays and asks
// for the banner one frame later.
TEST_F(Connection, ShowingTheMainMenuAgainChoosesHomeClosesTheOverlaysAndAsksForTheBanner) {
  // Offline by default, so this tap leaves the connection overlay open. With the missions and the
  // rumble screen added, the refresh has three things to undo.
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/onlineBtn"));
  UI::ins->mainMenu->mission->Show(true);
  UI::ins->mainMenu->ChangeField(MainMenuField::Rumble);
  // Counted after the set-up, so the checks below look only at what the refresh adds.
  const int banners = game.ads().CountCalls("ShowBanner");

  UI::ins->ChangeField(UIField::MainMenu);
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/rumble"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/mission"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/noInternet"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/general"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting"));
  // No frame has run since the refresh, so the count still stands. If it was 1, it must be 1 here,
  // 2 after the next frame, and still 2 three frames later.
  EXPECT_EQ(game.ads().CountCalls("ShowBanner"), banners);
  game.Frames(1);
  EXPECT_EQ(game.ads().CountCalls("ShowBanner"), banners + 1);
  // Further frames show that the banner is asked for once per refresh and not once per frame.
  game.Frames(3);
  EXPECT_EQ(game.ads().CountCalls("ShowBanner"), banners + 1);
}

TEST_F(AtHome, MapGeneralAndGeneralSettingShowNoModeScreenAndLeaveTheBars) {
  // Only the first pass starts with home showing and proves that it gets hidden; the later ones
  // prove that their field opens no screen.
  for (MainMenuField field : {MainMenuField::Map, MainMenuField::General, MainMenuField::GeneralSetting}) {
    UI::ins->mainMenu->ChangeField(field);
    for (const char* screen : {"home", "changeCharacter", "online", "oneForAll", "rumble", "twoPlayer"})
      EXPECT_FALSE(game.IsActive(std::string("UI/mainMenu/") + screen)) << screen;
    EXPECT_TRUE(game.IsActive("UI/mainMenu/general"));
    EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting"));
  }
}

TEST_F(AtHome, BackToHomeUnfreezesTheGameAndClicks) {
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/rumbleBtn"));
  // Stands in for a paused game, which would stay frozen at home if the way back did not reset the
  // scale.
  engine::Time::SetTimeScale(0);
  // The count doubles as the index of the next event: with 5 sounds heard so far, the click must
  // be at [5].
  const size_t heard = SoundEvents(game).size();
  UI::ins->mainMenu->BackToHome();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/rumble"));
  // Stops the test before the next line would index past the end of the log.
  ASSERT_GT(SoundEvents(game).size(), heard);
  EXPECT_EQ(SoundEvents(game)[heard].clip, "click");
}

TEST_F(AtHome, ComingHomeAgainDoesNotRestartTheMenuMusic) {
  // Counts over the whole sound log at each call, so any extra start on the way raises the result
  // for good.
  auto musicStarts = [this] {
    const auto& events = SoundEvents(game);
    return std::count_if(events.begin(), events.end(),
                         [](const engine::AudioEvent& e) { return e.kind == engine::AudioEvent::Kind::MusicPlay; });
  };
  ASSERT_EQ(musicStarts(), 1);
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/changeCharacterBtn"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/changeCharacter/backBtn"));
  // The menu's refresh is a second way home besides the back button, and it must not start the
  // music either.
  UI::ins->ChangeField(UIField::MainMenu);
  // Gives a start that is put off to a later frame time to show up in the log.
  game.Frames(2);
  EXPECT_EQ(musicStarts(), 1);
}

}  // namespace
}  // namespace menus
