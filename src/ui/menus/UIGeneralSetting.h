#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
class FocusScope;
}  // namespace engine::ui
class UISetting;

// The bar above the home screen: the settings button that folds the settings panel in and
// out, and two buttons that open the missions. missionBtn shows exactly while the panel is folded in.
class UIGeneralSetting : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> settingBtn;
  engine::Handle<engine::ui::Button> missionBtn;
  engine::Handle<engine::ui::Button> missionBtn2;
  engine::Handle<UISetting> setting;
  // The open panel's keys and pad: Escape and pad B fold it in again.
  engine::Handle<engine::ui::FocusScope> settingScope;
  bool isSettingOn = false;

  void Setting();
  void Mission();
  // Every showing starts with the panel folded in.
  void UpdateInformation() override;

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
