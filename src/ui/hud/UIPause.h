#pragma once
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
}

// The in-match pause screen, shown frozen after the pause button's interstitial: resume,
// leave for the menu, the sound and vibration switches, rating and sharing.
class UIPause : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> closeBtn, rateBtn, soundBtn, vibrationBtn, shareBtn, homeBtn;
  engine::SpriteRef soundOff, soundOn, vibrationOff, vibrationOn;

  void UpdateInformation() override;
  void ChangeSound();
  void ChangeVibration();
  // Leaving a one-for-all or rumble match starts its tower or ladder again.
  void Home();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
