/*
 * Keeps one process-wide list of enabled sprite renderers and turns each one's transform into a
 * rectangle in screen pixels. Enabling and disabling maintain the list; CollectActive filters it
 * by scene, and DrawsBefore is the comparison for ordering the result. Draw then skips what lies
 * off screen and hands the rest to the Renderer.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {
uint64_t g_nextCreationIndex = 0;

// Built on the first call, so it exists however early a renderer registers.
std::vector<SpriteRenderer*>& EnabledRenderers() {
  static std::vector<SpriteRenderer*> renderers;
  return renderers;
}

// Counter-clockwise with y up: {1, 0} turned by 90 degrees gives {0, 1}.
Vec2 Rotate(Vec2 v, float degrees) {
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

SpriteRenderer::SpriteRenderer() : creationIndex_(g_nextCreationIndex++) {}

// A renderer destroyed while still enabled would leave a dangling pointer in the list; erasing an
// absent one does nothing.
SpriteRenderer::~SpriteRenderer() { std::erase(EnabledRenderers(), this); }

void SpriteRenderer::OnEnable() { EnabledRenderers().push_back(this); }
void SpriteRenderer::OnDisable() { std::erase(EnabledRenderers(), this); }

void SpriteRenderer::CollectActive(const Scene& scene, std::vector<const SpriteRenderer*>& out) {
  for (const SpriteRenderer* r : EnabledRenderers())
    if (&r->scene() == &scene) out.push_back(r);
}

// Compares field by field: layer 0 with order 9 comes before layer 1 with order 0.
bool SpriteRenderer::DrawsBefore(const SpriteRenderer& a, const SpriteRenderer& b) {
  return std::tie(a.sortingLayer, a.sortingOrder, a.creationIndex_) <
         std::tie(b.sortingLayer, b.sortingOrder, b.creationIndex_);
}

Rect SpriteRenderer::bounds() const {
  if (!sprite) return {};
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  const Vec2 size = sprite->worldSize();
  const Vec2 pivot{sprite->pivot.x * size.x, sprite->pivot.y * size.y};
  const Vec2 origin = t.position().xy();
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  // A turned box needs all four corners: a 2 x 1 sprite with a centred pivot, rotated 90 degrees
  // at the origin, gives {-0.5, -1, 1, 2}.
  for (Vec2 corner : {Vec2{0, 0}, Vec2{size.x, 0}, Vec2{0, size.y}, size}) {
    const Vec2 local = corner - pivot;
    const Vec2 p = origin + Rotate({local.x * scale.x, local.y * scale.y}, t.rotation());
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
  if (!sprite) return;
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  const float ppu = camera.pixelsPerUnit();
  const Vec2 size = sprite->worldSize();
  const float w = size.x * std::fabs(scale.x) * ppu;
  const float h = size.y * std::fabs(scale.y) * ppu;
  const Vec2 screen = camera.WorldToScreenPoint(t.position().xy());
  // Nothing of the sprite is farther from its pivot than its diagonal.
  const float reach = std::hypot(w, h);
  // Using the diagonal makes the test hold at any rotation. With w 30 and h 40 the reach is 50, so
  // a pivot at x = -60 is skipped.
  if (screen.x + reach < 0 || screen.y + reach < 0 || screen.x - reach > camera.pixelWidth() ||
      screen.y - reach > camera.pixelHeight())
    return;
  // A negative scale mirrors like a flip.
  const bool fx = flipX != (scale.x < 0);
  // Flip and negative scale cancel out. The sign of the scale matters only here, since w and h use
  // its absolute value.
  const bool fy = flipY != (scale.y < 0);
  // Sprite pivots count up from the bottom; screen pivots down from the top.
  const Vec2 pivot{fx ? 1 - sprite->pivot.x : sprite->pivot.x, fy ? sprite->pivot.y : 1 - sprite->pivot.y};
  DrawOptions options;
  options.angle = t.rotation();
  options.pivot = pivot;
  options.tint = color;
  options.flipX = fx;
  options.flipY = fy;
  // Steps back from the pivot to the top left corner: an unflipped pivot.y of 0.25 becomes 0.75,
  // so with h 100 the top is 75 pixels above the pivot.
  renderer.DrawSprite(*sprite, {screen.x - pivot.x * w, screen.y - pivot.y * h, w, h}, options);
}

}  // namespace engine
