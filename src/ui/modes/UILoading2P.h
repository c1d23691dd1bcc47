#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The face-off before every two-player match: both chosen characters, then the match.
class UILoading2P : public ControlUI {
 public:
  engine::Handle<engine::ui::Image> rightImage, leftImage;
  engine::Handle<engine::ui::Text> rightNameTxt, leftNameTxt;

  static constexpr double kFaceOffSeconds = 1.7;

  void UpdateInformation() override;
  // Waits the face-off in game time, then starts the match; hiding the screen cancels it.
  engine::Routine ChangeEnemy();

  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  engine::RoutineHandle changeEnemy_;  // one face-off at a time, even when refreshed again
};
