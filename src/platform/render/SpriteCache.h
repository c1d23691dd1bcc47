#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/RasterCache.h"
#include "platform/render/Sprite.h"

namespace engine {

struct SpriteCacheSettings {
  std::string artRoot;              // folder the relative art paths start from (content/art)
  float sourceUnitsPerWorldUnit = 100;  // SVG user units that make one world unit
  float svgRasterScale = 2;         // image pixels per SVG user unit: crisp at full-HD heights
  float maxRasterSide = 4096;       // no image side longer than this (GPU texture limits)
  RasterCache::Folders rasters = {};  // where rasterized SVGs are kept; empty: rasterized every time
};

// Loads art by path relative to the art root (SVG rasterized, PNG as is) and keeps it.
// Works without a renderer: sizes are known at once, SVG pixels are made when first needed
// (headless runs that never draw never pay for them), from the raster cache when it holds
// them, and dropped once uploaded; GPU copies are made on first draw. A file that is missing
// or unreadable prints one line on stderr naming it and yields the placeholder sprite.
// Registered as a scene service so components and widgets can find it.
class SpriteCache {
 public:
  explicit SpriteCache(SpriteCacheSettings settings = {});

  const SpriteCacheSettings& settings() const { return settings_; }
  void SetArtRoot(std::string root) { settings_.artRoot = std::move(root); }

  // The sprite of "characters/pip/head.svg" and the like; cached by path.
  SpriteRef Load(std::string_view relativePath);
  // The same art rasterized to fit this pixel size, keeping its aspect (a side of 0 is left
  // free); cached by path and size. PNGs are returned at their own size.
  SpriteRef LoadSized(std::string_view relativePath, int pixelWidth, int pixelHeight);
  // Forgets every loaded sprite (art edited on disk, tests).
  void Clear() { sprites_.clear(); }

  // Magenta and black checker with a frame, one world unit square. Shared by every miss.
  static SpriteRef Placeholder();

 private:
  SpriteRef LoadFile(const std::string& relativePath, int pixelWidth, int pixelHeight);
  // The pixel size art of this natural size is rasterized at for a box of this size (a side
  // of 0 is left free; both 0 is the art's own size at svgRasterScale).
  Vec2 RasterSize(Vec2 natural, int pixelWidth, int pixelHeight) const;

  SpriteCacheSettings settings_;
  std::shared_ptr<const RasterCache> rasters_;  // shared with the textures, which may outlive this
  std::map<std::string, SpriteRef, std::less<>> sprites_;
};

}  // namespace engine
