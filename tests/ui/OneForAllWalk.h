#pragma once
// The real game booted headless past the name screen, for tests that walk the one-for-all road:
// the tower, the briefing, a floor behind its ready prompt with its four bouts, the chest of a
// floor won and the result of a floor lost. The fighters of a floor stand still unless kicked,
// and a bout is decided the way the floor reports a head landing, so a walk never waits on the
// physics.
#include <array>
#include <string>
#include <utility>

#include "match/ModeMatchFixture.h"
#include "platform/ui/Button.h"
#include "ui/hud/UIOneForAllIngame.h"

namespace one_for_all {

// Where things are, by their names in the screen files.
inline const std::string kHome = "UI/mainMenu/home";
inline const std::string kTower = "UI/mainMenu/oneForAll/main";
inline const std::string kBriefing = "UI/mainMenu/oneForAll/popup";
inline const std::string kClaim = "UI/mainMenu/oneForAll/claim";
inline const std::string kLose = "UI/mainMenu/oneForAll/lose";
inline const std::string kHud = "UI/ingame/oneForAll";
inline const std::string kReady = "UI/ingame/ready";
inline const std::string kPause = "UI/ingame/pause";

inline std::string At(const std::string& screen, const std::string& field, int index) {
  return screen + "/" + field + std::to_string(index);
}

// The kick keys, one per bout from left to right.
inline constexpr std::array<engine::KeyCode, UIOneForAllIngame::kBouts> kKeys = {'d', 'f', 'j', 'k'};

class OneForAllWalk : public ModeMatchFixture {
 protected:
  OneForAllWalk() {
    EXPECT_TRUE(game.Type("UI/name/nameField", "Ana"));
    EXPECT_TRUE(game.Type("UI/name/ageField", "12"));
    EXPECT_TRUE(game.Tap("UI/name/confirmBtn"));
  }

  void EnterTower() { ASSERT_TRUE(game.Tap(kHome + "/oneForAllBtn")); }

  // From the tower: the current floor's briefing and its Fight, then the floor behind its ready
  // prompt, its computers standing still; every kick button counted from here on.
  void StartFloor() {
    ASSERT_TRUE(game.Tap(At(kTower, "pressBtns", GameManager::ins->OneForAllFloor())));
    ASSERT_TRUE(game.Tap(kBriefing + "/fightBtn"));
    ASSERT_TRUE(game.IsActive(kReady));
    StopTheComputers();
    CountKicks();
  }

  // The floor's bouts to win.
  static int Team() {
    const GameManager& profile = *GameManager::ins;
    return profile.oneForAllRewardData.Floor(profile.OneForAllFloor())->team;
  }

  // The bout of arena `index` decided: the computer's fighter falls (won) or the player's.
  void Decide(int index, bool won) { Land(won ? *pair(index).left : *pair(index).right); }

  // From the floor's start behind its prompt: started by its first key, won bout by bout, to
  // the chest, opened and claimed.
  void WinFloor() {
    game.Key(kKeys[0]);
    const int team = Team();  // the floor climbs with its last win
    for (int bout = 0; bout < team; ++bout) Decide(bout, true);
    ASSERT_TRUE(game.WaitFor(kClaim, 5));
    ASSERT_TRUE(game.Tap(kClaim + "/openBtn"));
    ASSERT_TRUE(game.Tap(kClaim + "/claimBtn"));
  }

  void CountKicks() {
    kicks = {};
    if (std::exchange(counting_, true)) return;
    for (int i = 0; i < UIOneForAllIngame::kBouts; ++i)
      game.Find(At(kHud, "jumpBtns", i))->GetComponent<engine::ui::Button>()->onClick.AddListener([this, i] { ++kicks[i]; });
  }

  int Coins() { return game.StoredInt("Coin Key").value_or(-1); }
  int Diamonds() { return game.StoredInt("Daimond Key").value_or(-1); }

  // Clicks of each kick button since the floor started.
  std::array<int, UIOneForAllIngame::kBouts> kicks{};

 private:
  bool counting_ = false;
};

}  // namespace one_for_all
