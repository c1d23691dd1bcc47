#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "ui/hud/KickButton.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

// The two-player display: a kick button in each lower corner, a star per point for each
// player, and the pause button (covered while a rally is decided).
//
// Two people share the device: each kick button (a KickButton) takes its own finger, its own
// keys and its own pad. With two pads connected the first (by slot) kicks for the left player
// and the second for the right one; a lone pad plays the right side. A pad's Start, like B and
// Escape, pauses: the display's focus scope goes back through the pause button. The faces of the two buttons, pressed while held and released otherwise, follow the
// kick buttons by themselves; the operations below set them by hand.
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
  void OnBtnLeftDown() { leftKick_.ShowPressed(); }
  void OnBtnLeftUp() { leftKick_.ShowReleased(); }
  void OnBtnRightDown() { rightKick_.ShowPressed(); }
  void OnBtnRightUp() { rightKick_.ShowReleased(); }

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  // The pads' kicks; a held kick key or pad button keeps its button's face down.
  void Update() override;

 private:
  KickButton leftKick_, rightKick_;
};
