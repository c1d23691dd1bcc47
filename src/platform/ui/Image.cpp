#include "platform/ui/Image.h"

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenQuad.h"

namespace engine::ui {

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform* rt = object().GetComponent<RectTransform>();
  if (!rt) rt = &object().AddComponent<RectTransform>();
  // Stretched anchors add the parent's size; native size means the anchors meet in a point.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = sprite_->nativeSize();
}

void Image::Draw(Renderer& renderer, const ScreenQuad& quad) {
  const Color tint = drawColor();
  if (tint.a <= 0) return;
  if (sprite_) {
    DrawOptions options;
    options.angle = quad.angle;
    options.pivot = quad.pivot;
    options.tint = tint;
    renderer.DrawSprite(*sprite_, quad.dest, options);
  } else {
    renderer.FillRect(quad.dest, tint);
  }
}

}  // namespace engine::ui
