#include "platform/ui/Image.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenQuad.h"
#include "platform/ui/WidgetFrame.h"

namespace engine::ui {

namespace {
// Solid images that are turned need a texture to turn; one white pixel, tinted, serves all.
const SpriteRef& WhitePixel() {
  static const SpriteRef pixel = [] {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    return Sprite::FromSurface(surface, "white pixel");
  }();
  return pixel;
}

// The sprite cut down to the middle part that has the destination's shape.
Sprite Covering(const Sprite& sprite, const Rect& dest) {
  Sprite cut = sprite;
  const Rect& r = sprite.region;
  if (dest.empty() || r.empty()) return cut;
  const float wanted = dest.w / dest.h;
  if (r.w / r.h > wanted)
    cut.region = {r.x + (r.w - r.h * wanted) / 2, r.y, r.h * wanted, r.h};
  else
    cut.region = {r.x, r.y + (r.h - r.w / wanted) / 2, r.w, r.w / wanted};
  return cut;
}
}  // namespace

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform* rt = object().GetComponent<RectTransform>();
  if (!rt) rt = &object().AddComponent<RectTransform>();
  const Vec2 native = sprite_->nativeSize();
  const auto parent = object().parent() ? WidgetFrame::Of(*object().parent()) : std::nullopt;
  if (!parent) {
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(native);
    return;
  }
  // The anchors stay; sizeDelta makes up the difference to the native size.
  const Vec2 span = rt->anchorMax() - rt->anchorMin();
  rt->SetSizeDelta({native.x - span.x * parent->rect.w, native.y - span.y * parent->rect.h});
}

void Image::Draw(Renderer& renderer, const ScreenQuad& quad) {
  const Color tint = drawColor();
  if (tint.a <= 0) return;
  const bool turned = std::fabs(quad.angle) > 0.01f;
  if (!sprite_ && !turned) return renderer.FillRect(quad.dest, tint);
  DrawOptions options;
  options.angle = quad.angle;
  options.pivot = quad.pivot;
  options.tint = tint;
  if (sprite_ && fill == Fill::Cover) return renderer.DrawSprite(Covering(*sprite_, quad.dest), quad.dest, options);
  renderer.DrawSprite(sprite_ ? *sprite_ : *WhitePixel(), quad.dest, options);
}

}  // namespace engine::ui
