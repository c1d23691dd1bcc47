#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

struct ScreenQuad;

// Something a canvas draws for its object: images and texts. Drawn in hierarchy order.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether pointers hit it; widgets behind a hit target do not get the pointer.
  bool raycastTarget = true;

  void SetColor(Color c) { color = c; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // A tint set by the widget that owns this graphic (pressed, focused, disabled looks); it
  // multiplies `color` so the game's own colour stays untouched.
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color drawColor() const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a};
  }

  virtual void Draw(Renderer& renderer, const ScreenQuad& quad) = 0;

 private:
  Color stateTint_ = Color::White();
};

}  // namespace engine::ui
