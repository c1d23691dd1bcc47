#pragma once
#include "match/OneForAllScreens.h"
#include "platform/core/Handle.h"

class UI;
class UIIngame;
class UIMainMenu;
class UIOneForAll;
class UIOneForAllIngame;

// A one-for-all floor on the game's screens: the in-match frame with the one-for-all display
// and the ready prompt, and after the floor the tower with the chest of a floor won or the
// result of a floor lost over it.
class OneForAllMatchScreens : public OneForAllScreens {
 public:
  // Takes the screens from the root as built; they live for the whole run.
  explicit OneForAllMatchScreens(UI& ui);

  void ShowHud() override;
  void IncreaseTeams(int index) override;
  void DecreaseTeams(int index) override;
  void DisablePause() override;
  void UpdateTextCount(std::chrono::seconds remaining) override;
  void ShowModeMenu() override;
  void ShowClaim(int floor) override;
  void ShowLose() override;

 private:
  engine::Handle<UI> ui_;
  engine::Handle<UIIngame> ingame_;
  engine::Handle<UIOneForAllIngame> hud_;
  engine::Handle<UIMainMenu> menu_;
  engine::Handle<UIOneForAll> container_;
};
