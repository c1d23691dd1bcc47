#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The briefing over the ladder: the map's picture and name, how many teams fight there and the
// chest it pays (with the coins and diamonds inside), and Fight.
class UIPopupRumble : public ControlUI {
 public:
  int32_t mapID = 0;  // the ladder index briefed
  engine::Handle<engine::ui::Button> backBtn, fightBtn;
  engine::Handle<engine::ui::Image> mapImg, rewardImg;
  engine::Handle<engine::ui::Text> questTxt;
  engine::SpriteRef rewardSpr1, rewardSpr2, rewardSpr3, rewardSpr4, rewardSpr5, rewardSpr6, rewardSpr7;
  engine::Handle<engine::ui::Text> mapNameTxt;
  // What the chest holds: each amount with its picture, hidden when the reward has none.
  engine::Handle<engine::ui::Text> coinTxt, diamondTxt;
  engine::Handle<engine::ui::Image> coinImg, diamondImg;

  using ControlUI::Show;
  // Sets mapID, then shows (or hides) the briefing.
  void Show(bool value, int32_t briefed);
  void UpdateInformation() override;
  void Close();
  void Fight();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
