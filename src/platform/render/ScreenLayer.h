#pragma once

namespace engine {

class Renderer;

// Something drawn in screen pixels over the world (a widget canvas, ad cards). Registered with
// the RenderSystem; layers draw in ascending screenOrder, ties in registration order.
class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  virtual void DrawScreen(Renderer& renderer) = 0;
  virtual int screenOrder() const { return 0; }
};

}  // namespace engine
