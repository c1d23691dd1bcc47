#pragma once
// The real game, booted headless past the name screen, for tests that walk the rumble road:
// the ladder, the briefing, the fight behind its ready prompt, the chest and the lose screen.
#include <string>

#include "match/ModeMatchFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/UIMainRumble.h"
#include "ui/modes/UIRumble.h"

namespace rumble {

// Where things are, by their names in the screen files.
inline const std::string kHome = "UI/mainMenu/home";
inline const std::string kRumble = "UI/mainMenu/rumble";
inline const std::string kLadder = kRumble + "/main";
inline const std::string kBriefing = kRumble + "/popup";
inline const std::string kClaim = kRumble + "/claim";
inline const std::string kLose = kRumble + "/lose";
inline const std::string kHud = "UI/ingame/rumble";
inline const std::string kReady = "UI/ingame/ready";
inline const std::string kPause = "UI/ingame/pause";
inline const char* const kMapButtons[] = {"cityBtn", "underTheSeaBtn", "volcanoBtn", "desertBtn",
                                          "jungleBtn", "hamburgerBtn", "candyBtn"};

inline constexpr engine::KeyCode kKick = 'm';

class RumbleWalk : public ModeMatchFixture {
 protected:
  // With seed 1 the player who stands still wins the first map, and one who kicks twice a
  // second loses the second.
  explicit RumbleWalk(uint64_t seed = 1) : ModeMatchFixture(Options(seed)) {
    EXPECT_TRUE(game.Type("UI/name/nameField", "Ana"));
    EXPECT_TRUE(game.Type("UI/name/ageField", "12"));
    EXPECT_TRUE(game.Tap("UI/name/confirmBtn"));
  }

  static testing_support::HarnessOptions Options(uint64_t seed) {
    testing_support::HarnessOptions options;
    options.seed = seed;
    return options;
  }

  UIMainRumble& ladder() const { return *UI::ins->mainMenu->rumble->main; }
  GameManager& profile() const { return *GameManager::ins; }
  float timeScale() { return scene().clock().timeScale(); }

  // Home's Rumble, the current map's briefing, and its fight standing behind the ready prompt.
  void StartCurrentMap() {
    ASSERT_TRUE(game.Tap(kHome + "/rumbleBtn"));
    ASSERT_TRUE(game.Tap(kLadder + "/" + kMapButtons[profile().RumbleMap()]));
    ASSERT_TRUE(game.Tap(kBriefing + "/fightBtn"));
    ASSERT_TRUE(game.WaitFor(kReady, 3));
  }
  // Every computer team's two heads land, as the floor reports them: the map is won.
  void KnockOutTheComputers() {
    for (size_t i = 0; i < match().p.size(); ++i)
      if (pair(i).index != 0) {
        Land(*pair(i).left);
        Land(*pair(i).right);
      }
  }
  // From the won map's last fall to its claim screen: 2.2 s, then the scripted interstitial.
  void UntilTheClaim() { ASSERT_TRUE(game.WaitFor(kClaim, 4)); }
};

}  // namespace rumble
