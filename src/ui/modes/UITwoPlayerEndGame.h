#pragma once
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// The end of a two-player match: who won, a rematch with the same choices, sharing, rating, home.
class UITwoPlayerEndGame : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> backBtn, shareBtn, rateBtn, rematchBtn;
  engine::Handle<engine::ui::Image> winImg;
  engine::SpriteRef oneWin, twoWin;
  bool isPlayer1 = false;

  void Show(bool value, bool player1Won) {
    isPlayer1 = player1Won;
    ControlUI::Show(value);
  }
  using ControlUI::Show;
  void UpdateInformation() override;
  void UpdateInfomation(bool player1Won);
  // The face-off again, with the same characters and map.
  void Start2P();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
