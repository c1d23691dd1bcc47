#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Input;
class Object;
}  // namespace engine
namespace engine::ui {
class Button;
}

// The two-player display: a kick button in each lower corner, a star per point for each
// player, and the pause button (covered while a rally is decided).
//
// Two people share the device: each kick button takes its own finger, its own key (the
// button's hotkey) and its own pad. With two pads connected the first (by slot) kicks for the
// left player and the second for the right one; a lone pad plays the right side. A pad's
// Start, like B, pauses.
class UITwoPlayerIngame : public ControlUI {
 public:
  std::vector<engine::Handle<engine::Object>> leftStars, rightStars;  // star k stands for point k + 1
  engine::Handle<engine::ui::Button> pauseBtn, leftBtn, rightBtn;
  engine::SpriteRef leftBtnDownSpr, leftBtnUpSpr, rightBtnDownSpr, rightBtnUpSpr;
  engine::Handle<engine::Object> go;  // the cover over the pause button

  void UpdateInformation() override;
  void IncreaseLeftScore();
  void IncreaseRightScore();
  // The cover keeps every way to the pause button shut: the finger, Escape and the pads.
  void DisablePause();
  void EnablePause();
  void OnBtnLeftDown();
  void OnBtnLeftUp();
  void OnBtnRightDown();
  void OnBtnRightUp();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  // The pads' kicks and pause; a held kick key or pad button keeps its button's face down.
  void Update() override;

 private:
  struct KickSide;
  void FollowKickInput(const engine::Input& input, const KickSide& side, int pad);

  bool leftHeld_ = false, rightHeld_ = false;  // the face is held down by a key or a pad
};
