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
class Text;
}  // namespace engine::ui

// The rumble display: the teams still standing, one big kick button for the player's fighter
// (its keys, a finger, the first pad's A), the pause button (Escape, pad B or Start), and the
// win: confetti and a caption that lands with a bounce.
class UIRumbleIngame : public ControlUI {
 public:
  engine::Handle<engine::ui::Text> teamText;
  engine::Handle<engine::ui::Button> jumpBtn, pauseBtn;
  engine::SpriteRef btnDownSpr, btnUpSpr;
  std::vector<engine::Handle<engine::Object>> confetti;
  engine::Handle<engine::ui::Text> winTxt;

  // The caption's landing: from 5.4 times its size down in twelve steps of 0.4, then up one.
  static constexpr float kWinStartScale = 5.4f;
  static constexpr float kWinScaleStep = 0.4f;
  static constexpr int kWinShrinkSteps = 12;
  static constexpr double kWinStepSeconds = 0.017;

  void UpdateInformation() override;
  // The count again: the controller has lowered rumbleTeams already.
  void DecreaseTeam();
  void ShowConfetti();
  void Win();
  engine::Routine WinAnim();
  void ButtonOnDown() { kick_.ShowPressed(); }
  void ButtonOnUp() { kick_.ShowReleased(); }

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  // The pad's kick and pause; a held kick key or pad button keeps the face down.
  void Update() override;

 private:
  void ShowTeams();

  KickButton kick_;
};
