#pragma once
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// The prompt before every rally: the match stands frozen until a start button is tapped. Its
// arrows bob on real time meanwhile.
class UIReady : public ControlUI {
 public:
  engine::Handle<engine::Object> left, right;
  engine::Handle<engine::ui::Button> rightBtn;
  engine::Handle<engine::ui::Button> rightBtn1, rightBtn2, rightBtn3, rightBtn4;
  engine::Handle<engine::ui::Button> leftBtn;
  engine::Handle<engine::ui::Image> leftArrowImg, rightArrowImg;
  float speed = 1;
  engine::Vec3 leftArrowPos, rightArrowPos;

  static constexpr int kArrowSteps = 11;
  static constexpr double kArrowStepSeconds = 0.022;

  // Unfreezes the match and hides the prompt.
  void Play();
  void UpdateInformation() override;
  engine::Routine Anim();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
