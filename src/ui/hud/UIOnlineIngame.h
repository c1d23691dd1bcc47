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
class UIOutOnline;

// The online display: one big kick button in the lower right corner for the player's fighter
// (on the right), a star per point for each side (the opponent's on the left), and the home
// button, which opens the leave dialog over the running match (covered while a rally is
// decided).
//
// The kick button takes a finger, its keys (M and Space) and the first pad's A; Escape, a
// pad's B or Start open the leave dialog. The button's face follows its kick button by itself;
// OnJumpBtnDown and OnJumpBtnUp set it by hand.
class UIOnlineIngame : public ControlUI {
 public:
  std::vector<engine::Handle<engine::Object>> enemyStars, playerStars;  // star k stands for point k + 1
  engine::Handle<engine::ui::Button> homeBtn, jumpBtn;
  engine::SpriteRef buttonUpSpr, buttonDownSpr;
  engine::Handle<UIOutOnline> outOnline;
  engine::Handle<engine::Object> go;  // the cover over the home button

  void UpdateInformation() override;
  void IncreaseLeftScore();
  void IncreaseRightScore();
  // The cover keeps every way to the leave dialog shut: the finger, Escape and the pads.
  void DisableHome();
  void EnableHome();
  // The leave dialog, over the match, which goes on behind it.
  void Home();
  void OnJumpBtnDown() { kick_.ShowPressed(); }
  void OnJumpBtnUp() { kick_.ShowReleased(); }

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  // The pad's kick and Start; a held kick key or pad button keeps the button's face down.
  void Update() override;

 private:
  KickButton kick_;
};
