/*
 * Turns a button's press and release events into a scale tween and an optional sprite swap. Awake
 * subscribes to both events; Press records the rest scale and face, Release eases the scale back
 * and restores the face, and OnDisable puts both back without a tween.
 */
#include "platform/ui/PressFeedback.h"

#include <cstdio>
#include <utility>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Tween.h"

namespace engine::ui {

void PressFeedback::Awake() {
  Button* button = object().GetComponent<Button>();
  if (!button) {
    std::fprintf(stderr, "press feedback on %s: no button on that object, nothing to animate\n",
                 object().Path().c_str());
    return;
  }
  // The button lives as long as this component (both go with the object), but the listeners
  // reach back through a handle all the same.
  Handle<PressFeedback> self(this);
  button->onPress.AddListener([self] { if (self) self->Press(); });
  button->onRelease.AddListener([self] { if (self) self->Release(); });
}

void PressFeedback::Press() {
  if (!isActiveAndEnabled()) return;
  Transform& t = transform();
  // A new press during the release tween finds the scale in between, say 0.95. Recording that as
  // the rest scale would let quick presses shift the button's size for good, so the earlier value
  // is kept.
  if (!squashed()) restScale_ = t.localScale();
  held_ = true;
  const Vec2 rest = restScale_.xy();
  tween_ = Tween::Scale(object(), t.localScale().xy(), rest * settings_.pressedScale, settings_.pressSeconds,
                        settings_.pressEase);
  Button& button = *object().GetComponent<Button>();
  SpriteCache* sprites = scene().GetService<SpriteCache>();
  if (!settings_.pressedSprite.empty() && sprites && button.image() && !restFace_) {
    restFace_ = button.image()->sprite();
    button.SetFace(sprites->Load(settings_.pressedSprite));
  }
}

void PressFeedback::Release() {
  // A release with no press in effect, such as one arriving after OnDisable, must not start a
  // tween.
  if (!held_) return;
  held_ = false;
  tween_ = Tween::Scale(object(), transform().localScale().xy(), restScale_.xy(), settings_.releaseSeconds,
                        settings_.releaseEase);
  RestoreFace();
}

void PressFeedback::OnDisable() {
  if (squashed()) {
    // The tween is stopped first so that it cannot write over the restored scale.
    tween_.Stop();
    transform().SetLocalScale(restScale_);
  }
  held_ = false;
  RestoreFace();
}

void PressFeedback::RestoreFace() {
  if (!restFace_) return;
  object().GetComponent<Button>()->SetFace(std::move(*restFace_));
  restFace_.reset();
}

}  // namespace engine::ui
