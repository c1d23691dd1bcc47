/*
 * Folds the settings panel in and out and opens the missions overlay. Setting is the one toggle,
 * shared by the button and the panel's back action, and isSettingOn remembers which way the next
 * call goes.
 */
#include "ui/menus/UIGeneralSetting.h"

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UIMission.h"
#include "ui/menus/UISetting.h"

void UIGeneralSetting::Bind(engine::ui::NodeBinder& b) {
  b.Bind(settingBtn, "settingBtn");
  b.Bind(missionBtn, "missionBtn");
  b.Bind(missionBtn2, "missionBtn2");
  b.Bind(setting, "setting");
  b.Bind(settingScope, "setting");
}

void UIGeneralSetting::Awake() {
  settingBtn->onClick.AddListener(*this, [this] { Setting(); });
  missionBtn->onClick.AddListener(*this, [this] { Mission(); });
  missionBtn2->onClick.AddListener(*this, [this] { Mission(); });
  // Escape and pad B fold the panel in; the focus goes back to the settings button.
  settingScope->onBack.AddListener(*this, [this] { Setting(); });
}

void UIGeneralSetting::Setting() {
  // Uses the flag before it flips: from false the panel shows, the flag turns true and missionBtn
  // goes away.
  setting->Show(!isSettingOn);
  isSettingOn = !isSettingOn;
  missionBtn->object().SetActive(!isSettingOn);
}

void UIGeneralSetting::Mission() { UI::ins->mainMenu->mission->Show(true); }

void UIGeneralSetting::UpdateInformation() {
  ControlUI::UpdateInformation();
  // Flag, panel and missionBtn are reset together; a flag left true would make the next click hide
  // a hidden panel.
  isSettingOn = false;
  setting->Show(false);
  missionBtn->object().SetActive(true);
}
