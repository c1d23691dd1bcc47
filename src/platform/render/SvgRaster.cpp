#include "platform/render/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

namespace {
// The quoted value of an attribute of the root element, or empty.
std::string AttributeValue(std::string_view root, std::string_view name) {
  for (size_t at = root.find(name); at != std::string_view::npos; at = root.find(name, at + 1)) {
    const size_t quote = at + name.size() + 1;
    const bool whole = at > 0 && std::isspace(static_cast<unsigned char>(root[at - 1])) && quote < root.size() &&
                       root[quote - 1] == '=' && (root[quote] == '"' || root[quote] == '\'');
    if (!whole) continue;
    const size_t close = root.find(root[quote], quote + 1);
    if (close != std::string_view::npos) return std::string(root.substr(quote + 1, close - quote - 1));
  }
  return {};
}

// A length in user units ("120" or "120px"); 0 for other units, which the art does not use.
float UserUnits(const std::string& value) {
  char* end = nullptr;
  const float number = std::strtof(value.c_str(), &end);
  const std::string_view unit(end);
  return end != value.c_str() && (unit.empty() || unit == "px") ? number : 0;
}
}  // namespace

std::optional<Vec2> NaturalSvgSize(std::string_view svg) {
  const size_t open = svg.find("<svg");
  const size_t close = open == std::string_view::npos ? open : svg.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view root = svg.substr(open, close - open);
  float width = UserUnits(AttributeValue(root, "width"));
  float height = UserUnits(AttributeValue(root, "height"));
  if (width <= 0 || height <= 0) {
    std::string box = AttributeValue(root, "viewBox");
    std::replace(box.begin(), box.end(), ',', ' ');
    float x = 0, y = 0;
    if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &width, &height) != 4) return std::nullopt;
  }
  if (width <= 0 || height <= 0) return std::nullopt;
  return Vec2{width, height};
}

SDL_Surface* RasterizeSvg(std::string_view svg, int width, int height) {
  assert(width > 0 && height > 0);
  // SDL_image leaks what it parsed from bytes that name no size; such bytes are no art anyway.
  if (!NaturalSvgSize(svg)) {
    SDL_SetError("not an SVG with a size");
    return nullptr;
  }
  // SDL gives no stream for empty bytes, and closing a null stream crashes.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* raster = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (!raster) return nullptr;
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  assert(pixels && "out of memory for an image");
  SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(raster, nullptr, pixels, nullptr);
  SDL_FreeSurface(raster);
  return pixels;
}

}  // namespace engine
