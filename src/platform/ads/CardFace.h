#pragma once
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

// The look of the house ads' cards, buttons and strips: a rounded face of one colour with a
// dark outline, a soft shadow under it and a light band along its top, the way the game's own
// panels and buttons look. Drawn from vector art made here, at twice the design size so it
// stays crisp on a large screen; nullptr when the rasterizer cannot draw it (the widget then
// shows its plain colour).
SpriteRef CardFace(Vec2 designSize, Color fill, float cornerRadius);

// The same face cut in three for a strip of any width: its two rounded ends, `capWidth` design
// pixels wide each, and a middle slice to stretch between them.
struct StripFace {
  SpriteRef left, middle, right;
};
StripFace StripFaces(float height, float capWidth, Color fill, float cornerRadius);

}  // namespace engine
