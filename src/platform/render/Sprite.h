#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"

struct SDL_Surface;

namespace engine {

class Texture;

// A region of a texture placed in the world: how many image pixels make one world unit and
// where its pivot is. Sprites are immutable values shared through SpriteRef.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect region;                 // in texture pixels, top-left origin
  float pixelsPerUnit = 200;   // texture pixels per world unit
  float rasterScale = 1;       // texture pixels per source unit (SVG user unit or PNG pixel)
  Vec2 pivot{0.5f, 0.5f};      // normalised in the region: (0, 0) bottom-left, (1, 1) top-right
  std::string name;            // the art path it came from, or a label
  bool placeholder = false;    // stands in for art that could not be loaded

  // Size in world units.
  Vec2 worldSize() const { return {region.w / pixelsPerUnit, region.h / pixelsPerUnit}; }
  // Size in source units: SVG user units or PNG pixels (what widgets call native size).
  Vec2 nativeSize() const { return {region.w / rasterScale, region.h / rasterScale}; }

  // A sprite covering a whole surface (text, generated art); takes ownership of the surface.
  static std::shared_ptr<const Sprite> FromSurface(SDL_Surface* surface, std::string name,
                                                   float pixelsPerUnit = 100);
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
