/*
 * Writes the SVG text of a rounded card and rasterizes it into a sprite at kRasterScale pixels per
 * design pixel. StripFaces has one short card drawn the same way and cuts it into two ends and a
 * middle. Both give back empty sprites when the size is too small or rasterizing fails, so callers
 * must check.
 */
#include "platform/ads/CardFace.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/render/SvgRaster.h"

namespace engine {

namespace {

constexpr float kOutline = 6;    // design pixels
constexpr float kShadowDrop = 6;
constexpr int kRasterScale = 2;

std::string Hex(Color c) {
  char text[8];
  // Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, written as 80. The clamp keeps a channel to
  // two digits, so text's 8 bytes hold the whole colour and its terminator.
  const auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
  return text;
}

}  // namespace

SpriteRef CardFace(Vec2 designSize, Color fill, float cornerRadius) {
  const float w = designSize.x, h = designSize.y;
  if (w <= 2 * kOutline || h <= 2 * kOutline + kShadowDrop) return nullptr;
  // SVG centres a stroke on the edge, so the rectangle lies half an outline in, or the outer half
  // would be cut off.
  const float faceH = h - kShadowDrop, inset = kOutline / 2;
  // A 240 by 80 button with corner 30: min(30, 74 / 2 - 3) = 30.
  const float r = std::min(cornerRadius, std::min(w, faceH) / 2 - inset);
  const auto num = [](float v) { return std::to_string(v); };
  const std::string face = "x=\"" + num(inset) + "\" width=\"" + num(w - kOutline) + "\" height=\"" +
                           num(faceH - kOutline) + "\" rx=\"" + num(r) + "\" ry=\"" + num(r) + "\"";
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(w) + "\" height=\"" + num(h) + "\" viewBox=\"0 0 " +
      num(w) + " " + num(h) + "\">" +
      // The shadow, the face, its light top band, the outline.
      "<rect " + face + " y=\"" + num(inset + kShadowDrop) + "\" fill=\"#2a1f3d\" opacity=\"0.35\"/>" +
      "<rect " + face + " y=\"" + num(inset) + "\" fill=\"" + Hex(fill) + "\"/>" +
      "<rect x=\"" + num(r * 0.6f + inset) + "\" y=\"" + num(inset + kOutline) + "\" width=\"" +
      num(std::max(0.0f, w - 1.2f * r - kOutline)) + "\" height=\"" + num(std::min(14.0f, faceH / 6)) +
      "\" rx=\"7\" ry=\"7\" fill=\"#ffffff\" opacity=\"0.28\"/>" +
      "<rect " + face + " y=\"" + num(inset) + "\" fill=\"none\" stroke=\"#2a1f3d\" stroke-width=\"" + num(kOutline) +
      "\"/></svg>";
  SDL_Surface* pixels =
      RasterizeSvg(svg, static_cast<int>(w * kRasterScale + 0.5f), static_cast<int>(h * kRasterScale + 0.5f));
  if (!pixels) return nullptr;
  return Sprite::FromSurface(pixels, "card face");
}

StripFace StripFaces(float height, float capWidth, Color fill, float cornerRadius) {
  constexpr float kMiddle = 4;
  const SpriteRef whole = CardFace({2 * capWidth + kMiddle, height}, fill, cornerRadius);
  if (!whole) return {};
  const auto slice = [&](float from, float width) {
    auto part = std::make_shared<Sprite>(*whole);
    // The region is in raster pixels: with caps of 40 the card is 84 wide, and the middle starts
    // at pixel 80 and is 8 wide.
    part->region = {whole->region.x + from * kRasterScale, whole->region.y, width * kRasterScale, whole->region.h};
    return SpriteRef(part);
  };
  return {slice(0, capWidth), slice(capWidth, kMiddle), slice(capWidth + kMiddle, capWidth)};
}

}  // namespace engine
