#pragma once
// Stand-ins for the screens of the modes whose HUDs and result screens are not in the game yet:
// each records the calls the match makes, by name (with the index or seconds passed), and keeps
// the one promise of its interface that the match relies on: showing the in-match frame (or the
// ready prompt) freezes the match, as the ready prompt does.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "match/GameController.h"
#include "platform/time/Clock.h"

namespace testing_support {

struct ScreenCalls {
  std::vector<std::string> calls;
  void Record(std::string call) { calls.push_back(std::move(call)); }
  // The calls since the last Take.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class FakeOnlineScreens : public OnlineScreens, public ScreenCalls {
 public:
  void ShowHud() override { Record("ShowHud"); engine::Time::SetTimeScale(0); }
  void ShowReady() override { Record("ShowReady"); engine::Time::SetTimeScale(0); }
  void IncreaseLeftScore() override { Record("IncreaseLeftScore"); }
  void IncreaseRightScore() override { Record("IncreaseRightScore"); }
  void ShowModeMenu() override { Record("ShowModeMenu"); }
  void HideLeaveDialog() override { Record("HideLeaveDialog"); }
  void DisableHome() override { Record("DisableHome"); }
  void EnableHome() override { Record("EnableHome"); }
  void ShowWin() override { Record("ShowWin"); }
  void ShowLose() override { Record("ShowLose"); }
};

class FakeRumbleScreens : public RumbleScreens, public ScreenCalls {
 public:
  void ShowHud() override { Record("ShowHud"); engine::Time::SetTimeScale(0); }
  void DecreaseTeam() override { Record("DecreaseTeam " + std::to_string(GameController::ins->rumbleTeams)); }
  void ShowConfetti() override { Record("ShowConfetti"); }
  void Win() override { Record("Win"); }
  void ShowModeMenu() override { Record("ShowModeMenu"); }
  void ShowClaim(int mapsWon) override { Record("ShowClaim " + std::to_string(mapsWon)); }
  void ShowLose() override { Record("ShowLose"); }
};

class FakeOneForAllScreens : public OneForAllScreens, public ScreenCalls {
 public:
  void ShowHud() override { Record("ShowHud"); engine::Time::SetTimeScale(0); }
  void IncreaseTeams(int index) override { Record("IncreaseTeams " + std::to_string(index)); }
  void DecreaseTeams(int index) override { Record("DecreaseTeams " + std::to_string(index)); }
  void DisablePause() override { Record("DisablePause"); }
  void UpdateTextCount(std::chrono::seconds remaining) override {
    Record("UpdateTextCount " + std::to_string(remaining.count()));
  }
  void ShowModeMenu() override { Record("ShowModeMenu"); }
  void ShowClaim(int floor) override { Record("ShowClaim " + std::to_string(floor)); }
  void ShowLose() override { Record("ShowLose"); }
};

// Puts a fake in the controller's slot for its mode and returns it (the controller owns it).
template <class Fake, class Screens>
Fake& Install(std::unique_ptr<Screens>& slot) {
  auto fake = std::make_unique<Fake>();
  Fake& installed = *fake;
  slot = std::move(fake);
  return installed;
}

}  // namespace testing_support
