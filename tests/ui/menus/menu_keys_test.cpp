// Home, its bars, the settings panel and the overlays with keys alone and with a pad alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWalk.h"
#include "audio/AudioManager.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/device/Device.h"

namespace menus {
namespace {

using engine::PadButton;
using enum engine::PadButton;

class MenuKeysTest : public AtHome {
 protected:
  ::testing::AssertionResult Focus(const std::string& path) { return HasFocus(game, path); }
};

TEST_F(MenuKeysTest, TheArrowsReachEveryButtonOfHomeAndItsBars) {
  struct Step {
    const char* key;
    const char* focus;  // below UI/mainMenu
  };
  const Step walk[] = {
      {"down", "home/twoPlayerBtn"},  // the first key shows the focus where the screen starts it
      {"right", "home/onlineBtn"},
      {"down", "home/rumbleBtn"},
      {"left", "home/oneForAllBtn"},
      {"down", "home/changeCharacterBtn"},
      {"down", "generalSetting/missionBtn2"},
      {"up", "home/rumbleBtn"},
      {"left", "home/oneForAllBtn"},
      {"up", "home/twoPlayerBtn"},
      {"left", "generalSetting/missionBtn"},
      {"up", "generalSetting/settingBtn"},
  };
  for (const Step& step : walk) {
    PressKey(game, step.key);
    EXPECT_TRUE(Focus(std::string("UI/mainMenu/") + step.focus)) << "after " << step.key;
  }
}

TEST_F(MenuKeysTest, ReturnOpensTheSettingsPanelOnItsFirstSwitchAndEscapeFoldsItIn) {
  PressKey(game, "down");
  PressKey(game, "left");
  PressKey(game, "up");
  ASSERT_TRUE(Focus("UI/mainMenu/generalSetting/settingBtn"));
  PressKey(game, "return");
  EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting/setting"));
  EXPECT_TRUE(Focus("UI/mainMenu/generalSetting/setting/soundBtn"));
  PressKey(game, "return");
  EXPECT_FALSE(AudioManager::ins->IsMusicOn());
  PressKey(game, "down");
  EXPECT_TRUE(Focus("UI/mainMenu/generalSetting/setting/vibrationBtn"));
  PressKey(game, "escape");
  EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting/setting"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting/missionBtn"));
  EXPECT_TRUE(Focus("UI/mainMenu/generalSetting/settingBtn"));
}

// Each screen names where its focus starts and what back does.
struct ScreenCase {
  const char* name;
  std::vector<PadButton> route;  // from home, to the opener
  const char* opener;   // a home or bar button
  const char* screen;   // what it opens
  const char* focused;  // where the focus starts there
};

class ScreensByPad : public MenuKeysTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreensByPad, StartOnTheirDefaultAndGoBackWithBToTheButtonThatOpenedThem) {
  const ScreenCase& c = GetParam();
  game.app().device().SetNetworkReachableOverride([] { return false; });
  const std::string opener = std::string("UI/mainMenu/") + c.opener;
  const std::string screen = std::string("UI/mainMenu/") + c.screen;
  for (PadButton move : c.route) game.Pad(move);
  ASSERT_TRUE(Focus(opener));
  game.Pad(PadButton::A);
  EXPECT_TRUE(game.IsActive(screen));
  EXPECT_TRUE(Focus(screen + "/" + c.focused));
  game.Pad(PadButton::B);
  EXPECT_FALSE(game.IsActive(screen));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  EXPECT_TRUE(Focus(opener));
}

INSTANTIATE_TEST_SUITE_P(
    Home, ScreensByPad,
    // The first press shows the focus on home's default, the two-player button.
    ::testing::Values(ScreenCase{"OneForAll", {Down, Down}, "home/oneForAllBtn", "oneForAll", "main/pressBtns0"},
                      ScreenCase{"Rumble", {Down, Right, Down}, "home/rumbleBtn", "rumble", "main/cityBtn"},
                      ScreenCase{"Characters", {Down, Down, Down}, "home/changeCharacterBtn", "changeCharacter",
                                 "changeCharacterCoin/content/Content/characterImage0/buyBtn"},
                      // The missions start on the first row's coin claim.
                      ScreenCase{"Missions", {Down, Down, Down, Down}, "generalSetting/missionBtn2", "mission",
                                 "content/Content/missionPrfb0/normalClaimBtn"},
                      ScreenCase{"NoConnection", {Down, Right}, "home/onlineBtn", "noInternet", "tryAgainBtn"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuKeysTest, TheNoConnectionOverlayKeepsTheFocusOnItsButtonsAndEscapeCancels) {
  game.app().device().SetNetworkReachableOverride([] { return false; });
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/onlineBtn"));
  PressKey(game, "down");  // the overlay's default
  EXPECT_TRUE(Focus("UI/mainMenu/noInternet/tryAgainBtn"));
  PressKey(game, "left");
  EXPECT_TRUE(Focus("UI/mainMenu/noInternet/cancelBtn"));
  PressKey(game, "right");
  PressKey(game, "escape");
  EXPECT_FALSE(game.IsActive("UI/mainMenu/noInternet"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
}

}  // namespace
}  // namespace menus
