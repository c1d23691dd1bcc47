#pragma once
#include <cstdint>

#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class ChangeMapScrollView;
class UIChange;

// Before a two-player match: the arena in a carousel (the choice is stored at once) and one
// fighter for each side, through the picker.
class UIChangeMap : public ControlUI {
 public:
  engine::Handle<UIChange> change;
  engine::Handle<engine::ui::Image> mapImage;
  engine::Handle<engine::ui::Text> mapName;
  engine::Handle<engine::ui::Button> backBtn;
  engine::Handle<ChangeMapScrollView> scrollView;
  int32_t mapSelected = 0;
  engine::Handle<engine::ui::Button> playBtn;
  engine::Handle<engine::ui::Button> changeLeft, changeRight;
  engine::Handle<engine::ui::Image> leftImg, rightImg;
  engine::Handle<engine::ui::Text> leftNameTxt, rightNameTxt;

  void UpdateInformation() override;
  void UpdateMapInfo();
  void HandleSelectedIndexChanged(int index);
  // To the face-off screen, which starts the match.
  void Start2P();
  void ChangeLeftCharacter();
  void ChangeRightCharacter();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  // The carousel is wired before the first refresh, which runs right after this.
  void Awake() override;
};
