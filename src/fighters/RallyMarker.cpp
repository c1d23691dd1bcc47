/*
 * Adds up game time and writes the resulting opacity to the sprite every frame.
 */
#include "fighters/RallyMarker.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Clock.h"

float RallyMarker::alpha() const {
  if (shownFor_ <= showSeconds) return 1;
  // Without a fade length the marker vanishes at once, which also avoids dividing by zero. With
  // the defaults, 2.7 seconds gives 1 - 0.2 / 0.4 = 0.5.
  if (fadeSeconds <= 0) return 0;
  return std::max(0.0f, 1 - (shownFor_ - showSeconds) / fadeSeconds);
}

void RallyMarker::Update() {
  shownFor_ += static_cast<float>(scene().clock().deltaTime());
  if (auto* sprite = object().GetComponent<engine::SpriteRenderer>()) sprite->color.a = alpha();
}
