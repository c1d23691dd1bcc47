#pragma once
#include "platform/core/Handle.h"
#include "ui/hud/IngameField.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/ScreenSwitch.h"

class UIOneForAllIngame;
class UIOnlineIngame;
class UIPause;
class UIPointMoment;
class UIReady;
class UIRumbleIngame;
class UITwoPlayerIngame;

// The in-match frame: one display per mode, a point's moment, the pause screen and the ready prompt. Showing it
// starts the match music, hides the banner and puts up the prompt, which freezes the match.
class UIIngame : public ControlUI {
 public:
  engine::Handle<UIOnlineIngame> online;
  engine::Handle<UIOneForAllIngame> oneForAll;
  engine::Handle<UIRumbleIngame> rumble;
  engine::Handle<UITwoPlayerIngame> twoPlayer;
  engine::Handle<UIPause> pause;
  engine::Handle<UIReady> ready;
  engine::Handle<UIPointMoment> pointMoment;  // over the HUD of a rally mode, at each point

  void ChangeField(IngameField field);
  void UpdateInformation() override;

  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  ScreenSwitch<IngameField> huds_;
};
