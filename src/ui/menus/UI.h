#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/ScreenSwitch.h"
#include "ui/menus/UIField.h"

class UIIngame;
class UIMainMenu;
class UIName;

// The screen root: shows one of its three top screens. One instance for the whole run.
class UI : public engine::Component, public engine::ui::Bindable {
 public:
  // Preference entry that marks the first run as done (the name screen's confirm writes it).
  std::string key;
  static engine::Handle<UI> ins;
  engine::Handle<UIMainMenu> mainMenu;
  engine::Handle<UIIngame> ingame;
  engine::Handle<UIName> name;

  // The single-instance rule, then FirstTimePlay. Called by the start-up object.
  void OnStart();
  // The name screen until the first run's confirm has stored `key`, the main menu afterwards.
  // `key` lost with the preferences while the profile was kept is put back: the menu too.
  void FirstTimePlay();
  void ChangeField(UIField field);

  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  ScreenSwitch<UIField> topScreens_;
};
