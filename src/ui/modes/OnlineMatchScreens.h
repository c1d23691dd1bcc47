#pragma once
#include "match/OnlineScreens.h"
#include "platform/core/Handle.h"

class UI;
class UIIngame;
class UIMainMenu;
class UIOnline;
class UIOnlineIngame;

// The online match on the game's screens: the in-match frame with the online display, its
// leave dialog and the ready prompt, and after the match the online screens with the win or the
// lose screen.
class OnlineMatchScreens : public OnlineScreens {
 public:
  // Takes the screens from the root as built; they live for the whole run.
  explicit OnlineMatchScreens(UI& ui);

  void ShowHud() override;
  void ShowReady() override;
  void IncreaseLeftScore() override;
  void IncreaseRightScore() override;
  void ShowModeMenu() override;
  void HideLeaveDialog() override;
  void DisableHome() override;
  void EnableHome() override;
  void ShowWin() override;
  void ShowLose() override;

 private:
  engine::Handle<UI> ui_;
  engine::Handle<UIIngame> ingame_;
  engine::Handle<UIOnlineIngame> hud_;
  engine::Handle<UIMainMenu> menu_;
  engine::Handle<UIOnline> screens_;
};
