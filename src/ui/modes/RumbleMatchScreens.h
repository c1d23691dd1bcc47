#pragma once
#include "match/RumbleScreens.h"
#include "platform/core/Handle.h"

class UI;
class UIIngame;
class UIMainMenu;
class UIRumble;
class UIRumbleIngame;

// The rumble on the game's screens: the in-match frame with the rumble display and the ready
// prompt, and after the match the rumble container with the chest of a won map or the result
// of a lost one.
class RumbleMatchScreens : public RumbleScreens {
 public:
  // Takes the screens from the root as built; they live for the whole run.
  explicit RumbleMatchScreens(UI& ui);

  void ShowHud() override;
  void DecreaseTeam() override;
  void ShowConfetti() override;
  void Win() override;
  void ShowModeMenu() override;
  void ShowClaim(int mapsWon) override;
  void ShowLose() override;

 private:
  engine::Handle<UI> ui_;
  engine::Handle<UIIngame> ingame_;
  engine::Handle<UIRumbleIngame> hud_;
  engine::Handle<UIMainMenu> menu_;
  engine::Handle<UIRumble> container_;
};
