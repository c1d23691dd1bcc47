#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

// The two-player display: a kick button in each lower corner, a star per point for each
// player, and the pause button (covered while a rally is decided).
class UITwoPlayerIngame : public ControlUI {
 public:
  std::vector<engine::Handle<engine::Object>> leftStars, rightStars;  // star k stands for point k + 1
  engine::Handle<engine::ui::Button> pauseBtn, leftBtn, rightBtn;
  engine::SpriteRef leftBtnDownSpr, leftBtnUpSpr, rightBtnDownSpr, rightBtnUpSpr;
  engine::Handle<engine::Object> go;  // the cover over the pause button

  void UpdateInformation() override;
  void IncreaseLeftScore();
  void IncreaseRightScore();
  void DisablePause();
  void EnablePause();
  void OnBtnLeftDown();
  void OnBtnLeftUp();
  void OnBtnRightDown();
  void OnBtnRightUp();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
