#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The end of a two-player match: who won, a rematch with the same choices, sharing, rating, home.
// The winner's banner, their fighter and the caption ("Player 2 wins!") over the final score,
// winner's points first ("5 - 3"); the confetti falls, the glow turns and the fighter bobs,
// looping (the screen's "celebrate" animation) as long as the screen is up.
class UITwoPlayerEndGame : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> backBtn, shareBtn, rateBtn, rematchBtn;
  engine::Handle<engine::ui::Image> winImg;
  engine::SpriteRef oneWin, twoWin;
  bool isPlayer1 = false;
  engine::Handle<engine::ui::Image> winnerImg;  // the winner's fighter
  engine::Handle<engine::ui::Text> winsTxt, scoreTxt;
  std::string leftCaption, rightCaption;  // the caption when the left or the right player won
  engine::Handle<engine::ui::Animator> animator;

  static constexpr const char* kCelebrate = "celebrate";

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
