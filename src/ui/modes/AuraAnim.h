#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Bindable.h"

namespace engine::ui {
class SkeletonAnimation;
}

// The glow behind an opened chest: four looping layers on tracks 0 to 3 of one skeleton,
// started together by Play. Activating it starts nothing; the claim screens call Play when the
// chest opens and hide the aura when the reward is taken.
class AuraAnim : public engine::Component, public engine::ui::Bindable {
 public:
  // Animation names of the four layers, from the screen file's values.
  std::string a1, a1_2, a3, decor1;
  engine::Handle<engine::ui::SkeletonAnimation> anim;

  // A1, A1_2, A3 and Decor1, in this order.
  void Play();
  // Each clears its own track and loops its layer there.
  void A1() { Loop(0, a1); }
  void A1_2() { Loop(1, a1_2); }
  void A3() { Loop(2, a3); }
  void Decor1() { Loop(3, decor1); }

  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  void Loop(int track, const std::string& name);
};
