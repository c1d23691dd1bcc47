#pragma once
// The real game, booted headless past the name screen with a network, for tests that walk the
// online road: the opponent search, the match against the computer behind its ready prompt, the
// leave dialog and the result screens with their mission rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"
#include "support/GameHarness.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/UILoseOnline.h"
#include "ui/modes/UIOnline.h"
#include "ui/modes/UIWinOnline.h"

namespace online {

// Where things are, by their names in the screen files.
inline const std::string kHome = "UI/mainMenu/home";
inline const std::string kOnline = "UI/mainMenu/online";
inline const std::string kSearch = kOnline + "/changeEnemy";
inline const std::string kWin = kOnline + "/win";
inline const std::string kLose = kOnline + "/lose";
inline const std::string kHud = "UI/ingame/online";
inline const std::string kLeave = kHud + "/outOnline";
inline const std::string kReady = "UI/ingame/ready";
inline const std::string kNoInternet = "UI/mainMenu/noInternet";

// The k-th mission row of a result screen, as shown.
inline std::string ResultRow(const std::string& screen, int position) {
  return screen + "/content/Content/mission" + std::to_string(position);
}

inline constexpr engine::KeyCode kKick = 'm';

class OnlineWalk : public ::testing::Test {
 protected:
  explicit OnlineWalk(uint64_t seed = 11) : game(Options(seed)) {
    game.app().device().SetNetworkReachableOverride([this] { return connected; });
    EXPECT_TRUE(game.Type("UI/name/nameField", "Ana"));
    EXPECT_TRUE(game.Type("UI/name/ageField", "12"));
    EXPECT_TRUE(game.Tap("UI/name/confirmBtn"));
  }
  static testing_support::HarnessOptions Options(uint64_t seed) {
    testing_support::HarnessOptions options;
    options.seed = seed;
    return options;
  }

  GameController& match() const { return *GameController::ins; }
  GameManager& profile() const { return *GameManager::ins; }
  UIWinOnline& winScreen() const { return *UI::ins->mainMenu->online->win; }
  UILoseOnline& loseScreen() const { return *UI::ins->mainMenu->online->lose; }
  PlayObject& pair() const { return *match().p.at(0)->GetComponent<PlayObject>(); }
  engine::Input& input() { return game.app().input(); }
  float timeScale() { return game.app().scene().clock().timeScale(); }
  bool Decided() const { return match().isLeftPlayerWin || match().isRightPlayerWin; }
  bool Over() const {
    return match().onlineLeftPoint == GameController::kWinningPoints || match().onlineRightPoint == GameController::kWinningPoints;
  }

  // Home's Online, the search, and the match standing behind its ready prompt.
  void StartMatch() {
    ASSERT_TRUE(game.Tap(kHome + "/onlineBtn"));
    ASSERT_TRUE(game.IsActive(kSearch));
    ASSERT_TRUE(game.WaitFor(kReady, 3));
  }
  // The match under way: the ready prompt's start button.
  void StartRally() { ASSERT_TRUE(game.Tap(kReady + "/rightBtn")); }

  // The player starts each rally and never kicks: the computer kicks itself over, and the
  // player wins 5 to 0 (as every seed tried does).
  void WinByStandingStill() {
    for (int second = 0; second < 600 && !Over(); ++second) {
      if (game.IsActive(kReady)) game.Key(kKick);
      game.Frames(60);
    }
    ASSERT_EQ(match().onlineRightPoint, GameController::kWinningPoints) << "the computer did not fall five times";
  }
  // The player kicks once a second from the first rally to the last: with the harness's seed 11
  // and the match started from a fresh profile, the player tumbles five times first.
  void LoseByKickingOnceASecond() {
    for (int second = 0; second < 600 && !Over(); ++second) {
      game.Key(kKick);
      game.Frames(60);
    }
    ASSERT_EQ(match().onlineLeftPoint, GameController::kWinningPoints)
        << "the player won " << match().onlineRightPoint << " to " << match().onlineLeftPoint
        << ": the physics or the computer changed; pick a seed whose match the player loses";
  }

  // The current missions are exactly these ids, at these progresses, nothing claimed.
  void DrawMissions(const std::vector<std::pair<int, int>>& progress) {
    std::vector<Mission> missions;
    for (const auto& [id, value] : progress) missions.push_back({id, value, false, false});
    profile().SetMissions(missions);
  }
  int Target(int missionId) const { return profile().missionData.missionData.at(missionId).value; }

  // Every sound effect started since the boot, by clip name.
  std::vector<std::string> Effects() {
    std::vector<std::string> out;
    for (const engine::AudioEvent& e : recorder().events())
      if (e.kind == engine::AudioEvent::Kind::Play) out.push_back(e.clip);
    return out;
  }
  int EffectCount(const std::string& clip) {
    const auto all = Effects();
    return static_cast<int>(std::count(all.begin(), all.end(), clip));
  }
  engine::NullAudioBackend& recorder() {
    return *game.app().scene().RequireService<engine::AudioSystem>().recorder();
  }

  bool connected = true;
  testing_support::GameHarness game;
};

}  // namespace online
