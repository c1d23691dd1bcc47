/*
 * Draws a label by asking the scene's FontLibrary for the whole text as one sprite at the output's
 * pixel size, then placing that sprite in the widget's rect. The same sprite is drawn again for
 * the shadow and the outline before the fill covers them, and the caret comes last. The text is
 * sanitized when it is stored, so drawing works on the cleaned copy.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/ui/ScreenQuad.h"
#include "platform/ui/Utf8.h"

namespace engine::ui {

namespace {

// Where a block of this size sits in the rect for the alignment.
Vec2 Place(const Rect& rect, Vec2 size, const TextStyle& style) {
  // Leftover space is split or pushed to one side: a block 60 wide in a rect 100 wide moves right
  // by 20 when centred and by 40 when right-aligned.
  float x = rect.x, y = rect.y;
  if (style.horizontal == HorizontalAlign::Center) x += (rect.w - size.x) / 2;
  if (style.horizontal == HorizontalAlign::Right) x += rect.w - size.x;
  if (style.vertical == VerticalAlign::Middle) y += (rect.h - size.y) / 2;
  if (style.vertical == VerticalAlign::Bottom) y += rect.h - size.y;
  return {x, y};
}

// The options that turn a piece drawn at dest about the widget's own pivot.
DrawOptions TurnedWith(const ScreenQuad& quad, const Rect& dest, Color tint) {
  DrawOptions options;
  options.angle = quad.angle;
  options.tint = tint;
  // The pivot is a point shared by all pieces, but each piece needs it as a fraction of its own
  // rect. With the pivot at x = 200, a piece at 150 that is 50 wide gets 1, its right edge;
  // without this each copy would turn about a different point.
  const Vec2 pivot{quad.dest.x + quad.pivot.x * quad.dest.w, quad.dest.y + quad.pivot.y * quad.dest.h};
  options.pivot = {dest.w > 0 ? (pivot.x - dest.x) / dest.w : 0.5f, dest.h > 0 ? (pivot.y - dest.y) / dest.h : 0.5f};
  return options;
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

}  // namespace

Text::Text(std::string text, TextStyle textStyle) : style(textStyle), text_(utf8::Sanitize(text)) {
  raycastTarget = false;
}

void Text::SetText(std::string text) { text_ = utf8::Sanitize(text); }

void Text::Draw(Renderer& renderer, const ScreenQuad& quad) {
  const Color tint = drawColor();
  if (tint.a <= 0) return;
  const float pixelsPerDesign = quad.pixelScale.y;
  const int pixelSize = static_cast<int>(std::lround(style.fontSize * pixelsPerDesign));
  if (pixelSize <= 0) return;
  FontLibrary& fonts = FontLibrary::Of(scene());
  // A wrap width of 0 stands for no wrapping, so an unwrapped label keeps its key when only its
  // width changes.
  const TextRenderKey key{text_, pixelSize, style.wrap ? static_cast<int>(quad.dest.w) : 0, style.horizontal};
  const SpriteRef glyphs = fonts.Render(key);
  // Without glyphs the block has no width but keeps a measured height, which gives the caret a
  // bottom edge to stand on.
  const Vec2 size = glyphs ? Vec2{glyphs->region.w, glyphs->region.h} : Vec2{0, fonts.Measure("", pixelSize).y};
  const Vec2 at = Place(quad.dest, size, style);
  const Rect dest{at.x, at.y, size.x, size.y};

  if (glyphs) {
    if (style.shadowOffset.x != 0 || style.shadowOffset.y != 0) {
      // The offset counts y upwards while the screen counts it downwards, hence the minus.
      const Rect shadow{dest.x + style.shadowOffset.x * pixelsPerDesign, dest.y - style.shadowOffset.y * pixelsPerDesign,
                        dest.w, dest.h};
      renderer.DrawSprite(*glyphs, shadow, TurnedWith(quad, shadow, WithAlpha(style.shadowColor, tint.a)));
    }
    if (style.outlineWidth > 0) {
      // The glyphs drawn around themselves in the outline colour: the same line breaks as
      // the fill, and no second rendering.
      const float r = std::max(1.0f, style.outlineWidth * pixelsPerDesign);
      const Color outline = WithAlpha(style.outlineColor, tint.a);
      // Eight copies, 45 degrees apart: i = 0 shifts by r along x, i = 2 by r along y.
      for (int i = 0; i < 8; ++i) {
        const float a = i * 3.14159265f / 4;
        const Rect around{dest.x + r * std::cos(a), dest.y + r * std::sin(a), dest.w, dest.h};
        renderer.DrawSprite(*glyphs, around, TurnedWith(quad, around, outline));
      }
    }
    renderer.DrawSprite(*glyphs, dest, TurnedWith(quad, dest, tint));
  }
  if (caretVisible_) {
    const float width = std::max(2.0f, 3 * pixelsPerDesign);
    const float lineHeight = float(pixelSize);
    float x = dest.x + dest.w;
    if (!glyphs) x = Place(quad.dest, {0, lineHeight}, style).x;
    renderer.FillRect({x + width / 2, dest.y + dest.h - lineHeight, width, lineHeight}, tint);
  }
}

}  // namespace engine::ui
