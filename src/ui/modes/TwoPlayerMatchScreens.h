#pragma once
#include "match/TwoPlayerScreens.h"
#include "platform/core/Handle.h"

class UI;
class UIIngame;
class UIMainMenu;
class UITwoPlayer;
class UITwoPlayerIngame;

// The two-player match on the game's screens: the in-match frame with the two-player HUD and the
// ready prompt, and after the match the two-player container with its end screen.
class TwoPlayerMatchScreens : public TwoPlayerScreens {
 public:
  // Takes the screens from the root as built; they live for the whole run.
  explicit TwoPlayerMatchScreens(UI& ui);

  void ShowHud() override;
  void ShowReady() override;
  void IncreaseLeftScore() override;
  void IncreaseRightScore() override;
  void ShowPointMoment(const PointMoment& moment) override;
  void ShowModeMenu() override;
  void DisablePause() override;
  void EnablePause() override;
  void ShowEndGame(bool leftWon) override;

 private:
  engine::Handle<UI> ui_;
  engine::Handle<UIIngame> ingame_;
  engine::Handle<UITwoPlayerIngame> hud_;
  engine::Handle<UIMainMenu> menu_;
  engine::Handle<UITwoPlayer> container_;
};
