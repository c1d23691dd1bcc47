#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The briefing of the current floor, over the tower: its rule, the wins it asks for, and the
// arena it will be fought in, drawn anew at every opening (any arena but the random row).
class UIPopupOneForAll : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> backBtn, fightBtn;
  engine::Handle<engine::ui::Image> mapImg;
  engine::Handle<engine::ui::Text> missionTxt, mapNameTxt;
  engine::Handle<engine::ui::Text> floorTxt;  // which floor of the tower

  void UpdateInformation() override;
  void Close();
  // The first floor's fight counts for its mission; then the floor starts in the drawn arena.
  void Fight();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
