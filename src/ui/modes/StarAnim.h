#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Bindable.h"

namespace engine {
class Object;
}

// Pops a star in each time its object is activated: the star grows from nothing past its full
// size and settles back, on real time, so it pops also while the game is frozen.
class StarAnim : public engine::Component, public engine::ui::Bindable {
 public:
  static constexpr float kStep = 0.2f;
  static constexpr int kGrowSteps = 11;   // 0 to 2.2
  static constexpr int kShrinkSteps = 6;  // back to 1.0
  static constexpr double kStepSeconds = 0.015;

  engine::Handle<engine::Object> star;

  // The pop-in: scale 0, then a step of kStep each kStepSeconds of real time, up and back down.
  engine::Routine Star();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  // Starts Star from scale 0, ending a pop still under way.
  void OnEnable() override;

 private:
  void SetScale(float scale);

  engine::RoutineHandle pop_;
};
