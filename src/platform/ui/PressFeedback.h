#pragma once
#include <optional>
#include <string>
#include <utility>

#include "platform/anim/Ease.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TweenHandle.h"

namespace engine::ui {

struct PressFeedbackSettings {
  float pressedScale = 0.92f;  // times the rest scale while held
  float pressSeconds = 0.06f;
  anim::Ease pressEase = anim::Ease::OutCubic;
  float releaseSeconds = 0.3f;
  anim::Ease releaseEase = anim::Ease::OutBack;  // a little overshoot on the way back
  // Art the face shows while held (through the scene's SpriteCache); empty keeps the face.
  std::string pressedSprite;
};

// Makes the Button on its object feel pressed: squashes it while held, eases it back with a
// little overshoot on release and optionally shows a pressed face meanwhile. Works through
// the button's public events only. A button hidden or disabled mid-press is back at its rest
// scale and face at once, so it shows up unpressed.
class PressFeedback : public Component {
 public:
  explicit PressFeedback(PressFeedbackSettings settings = {}) : settings_(std::move(settings)) {}

 protected:
  // Listens to the Button on the object; without one, says so on stderr and stays idle.
  void Awake() override;
  // Drops the squash and the pressed face.
  void OnDisable() override;

 private:
  void Press();
  void Release();
  void RestoreFace();
  // Whether the scale may be off its rest value because of this feedback.
  bool squashed() const { return held_ || tween_.running(); }

  PressFeedbackSettings settings_;
  TweenHandle tween_;
  Vec3 restScale_{1, 1, 1};
  std::optional<SpriteRef> restFace_;  // the face to restore, set while the pressed one shows
  bool held_ = false;
};

}  // namespace engine::ui
