#include "ui/menus/UIGeneralSetting.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/UiInput.h"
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
  // Back is a key or a pad button, so the focus goes back where the panel came from.
  settingScope->onBack.AddListener(*this, [this] {
    Setting();
    engine::ui::UiInput::Of(scene()).SetFocus(settingBtn.get());
  });
}

void UIGeneralSetting::Setting() {
  setting->Show(!isSettingOn);
  isSettingOn = !isSettingOn;
  missionBtn->object().SetActive(!isSettingOn);
}

void UIGeneralSetting::Mission() { UI::ins->mainMenu->mission->Show(true); }

void UIGeneralSetting::UpdateInformation() {
  ControlUI::UpdateInformation();
  isSettingOn = false;
  setting->Show(false);
  missionBtn->object().SetActive(true);
}
