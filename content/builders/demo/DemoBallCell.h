#pragma once
#include "platform/core/Handle.h"
#include "platform/ui/Bindable.h"
#include "platform/ui/ScrollCell.h"

namespace engine::ui {
class Animator;
class Button;
class Image;
}  // namespace engine::ui

// One cell of the ball carousel: a button wearing a ball's head. Its size and place along the
// carousel are read off its "scroll" animation at its position, with the animation standing
// still; a tap scrolls the carousel to it.
class DemoBallCell : public engine::ui::ScrollCell, public engine::ui::Bindable {
 public:
  static constexpr const char* kScrollState = "scroll";
  static constexpr float kScrollSeconds = 0.3f;

  engine::Handle<engine::ui::Animator> animator;
  engine::Handle<engine::ui::Button> button;
  engine::Handle<engine::ui::Image> faceImg;

  void UpdateContent(int dataIndex) override;
  void UpdatePosition(float position) override;

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
