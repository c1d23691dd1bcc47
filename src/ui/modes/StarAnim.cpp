#include "ui/modes/StarAnim.h"

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/NodeBinder.h"

void StarAnim::Bind(engine::ui::NodeBinder& b) { b.Bind(star, "star"); }

void StarAnim::OnEnable() {
  StopRoutine(pop_);
  pop_ = StartRoutine(Star());
}

void StarAnim::SetScale(float scale) {
  if (star) star->transform().SetLocalScale({scale, scale, scale});
}

// The scale is counted from the steps taken rather than summed, so the star rests at exactly 1.
engine::Routine StarAnim::Star() {
  SetScale(0);
  for (int step = 1; step <= kGrowSteps; ++step) {
    co_await engine::WaitRealtime(kStepSeconds);
    SetScale(kStep * static_cast<float>(step));
  }
  for (int step = 1; step <= kShrinkSteps; ++step) {
    co_await engine::WaitRealtime(kStepSeconds);
    SetScale(kStep * static_cast<float>(kGrowSteps - step));
  }
}
