#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/MainMenuField.h"
#include "ui/menus/ScreenSwitch.h"

class UIChangeCharacter;
class UIGeneral;
class UIGeneralSetting;
class UIHome;
class UIMission;
class UINoInternet;
class UIOneForAll;
class UIOnline;
class UIRumble;
class UITwoPlayer;

// The menu container: one mode screen at a time, the two bars above them and two overlays.
// There is no screen stack: every way back is BackToHome.
class UIMainMenu : public ControlUI {
 public:
  engine::Handle<UIHome> home;
  engine::Handle<UIChangeCharacter> changeCharacter;
  engine::Handle<UIOnline> online;
  engine::Handle<UIOneForAll> oneForAll;
  engine::Handle<UIRumble> rumble;
  engine::Handle<UITwoPlayer> twoPlayer;
  engine::Handle<UIGeneral> general;
  engine::Handle<UIGeneralSetting> generalSetting;
  engine::Handle<UIMission> mission;
  engine::Handle<UINoInternet> noInternet;

  // Shows the mode screen of `field` and hides the other five; the bars and overlays stay.
  void ChangeField(MainMenuField field);
  // Back buttons everywhere: ends a one-for-all countdown, unfreezes, clicks, home.
  void BackToHome();
  // One frame later, the banner. Started anew by every refresh of the menu.
  engine::Routine StartShowBanner();

  void UpdateInformation() override;
  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  ScreenSwitch<MainMenuField> modeScreens_;
};
