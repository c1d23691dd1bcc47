#pragma once
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
}

// The settings panel of the home screen: sound and vibration switches, sharing and rating.
class UISetting : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> soundBtn;
  engine::Handle<engine::ui::Button> vibrationBtn;
  engine::Handle<engine::ui::Button> shareBtn;
  engine::Handle<engine::ui::Button> rateBtn;
  engine::SpriteRef soundOn, soundOff;
  engine::SpriteRef vibrationOn, vibrationOff;

  // Sound off stops the music and every effect at once; on starts the menu music again.
  void Sound();
  void Vibration();
  void Share();
  void Rate();
  void UpdateInformation() override;

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
