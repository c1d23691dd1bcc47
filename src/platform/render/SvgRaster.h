#pragma once
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

struct SDL_Surface;

namespace engine {

// The size the rasterizer gives the art at scale 1, in SVG user units: the root's width and
// height, else its view box. Empty when the bytes name no size.
std::optional<Vec2> NaturalSvgSize(std::string_view svg);

// RGBA32 pixels of the SVG at exactly width x height (the rasterizer may round a pixel off;
// the size promised to layout wins). nullptr when it cannot be drawn, with SDL_image's reason.
SDL_Surface* RasterizeSvg(std::string_view svg, int width, int height);

}  // namespace engine
