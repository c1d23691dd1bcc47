/*
 * Loads art by path, once for each path and requested size, and hands out shared sprites. An SVG
 * is only measured here: its texture gets the pixel size and a function that fetches the pixels
 * through the raster cache. Other formats are decoded at once. A failed load yields the shared
 * placeholder, which is remembered like any other result.
 */
#include "platform/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/render/SvgRaster.h"
#include "platform/render/Texture.h"

namespace engine {

namespace {
// Only `s` is lowered, so the suffix must be given in lower case: "A.SVG" ends with ".svg".
bool EndsWith(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
  return true;
}

struct FileBytes {
  void* data = nullptr;
  size_t size = 0;
  ~FileBytes() { SDL_free(data); }
  std::string_view view() const { return {static_cast<const char*>(data), size}; }
};
}  // namespace

SpriteCache::SpriteCache(SpriteCacheSettings settings)
    : settings_(std::move(settings)), rasters_(std::make_shared<RasterCache>(settings_.rasters)) {}

// Both natural sides must be above 0. For natural 100x50, a 300x100 box gives min(3, 2) = 2 and so
// 200x100; a width of 300 alone gives 300x150; no size uses the default scale.
Vec2 SpriteCache::RasterSize(Vec2 natural, int pixelWidth, int pixelHeight) const {
  float scale = settings_.svgRasterScale;
  // The rasterizer keeps the aspect, so a box of both sides is fitted, not filled.
  if (pixelWidth > 0 && pixelHeight > 0)
    scale = std::min(pixelWidth / natural.x, pixelHeight / natural.y);
  else if (pixelWidth > 0 || pixelHeight > 0)
    scale = pixelWidth > 0 ? pixelWidth / natural.x : pixelHeight / natural.y;
  // Caps the longer side and keeps the aspect. The floor of 1 saves very thin art: 1000x1 at scale
  // 0.1 would otherwise round to a height of 0.
  scale = std::min(scale, settings_.maxRasterSide / std::max(natural.x, natural.y));
  return {float(std::max(1L, std::lround(natural.x * scale))), float(std::max(1L, std::lround(natural.y * scale)))};
}

SpriteRef SpriteCache::Placeholder() {
  static const SpriteRef placeholder = [] {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Placeholder(64, 64, "placeholder");
    sprite->region = {0, 0, 64, 64};
    sprite->pixelsPerUnit = 64;
    sprite->name = "placeholder";
    sprite->placeholder = true;
    return SpriteRef(sprite);
  }();
  return placeholder;
}

SpriteRef SpriteCache::Load(std::string_view relativePath) { return LoadSized(relativePath, 0, 0); }

SpriteRef SpriteCache::LoadSized(std::string_view relativePath, int pixelWidth, int pixelHeight) {
  std::string key(relativePath);
  // "a.svg" at width 64 alone becomes "a.svg@64x0". For formats other than SVG the size changes
  // only this key, not the pixels.
  if (pixelWidth > 0 || pixelHeight > 0) key += "@" + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  SpriteRef sprite = LoadFile(std::string(relativePath), pixelWidth, pixelHeight);
  // Placeholders are stored too, so a missing file is reported once per key and not looked for
  // again under it.
  sprites_.emplace(std::move(key), sprite);
  return sprite;
}

SpriteRef SpriteCache::LoadFile(const std::string& relativePath, int pixelWidth, int pixelHeight) {
  const std::string path = settings_.artRoot.empty() ? relativePath : settings_.artRoot + "/" + relativePath;
  auto fail = [&](const char* why) {
    std::fprintf(stderr, "art: cannot load %s (%s); drawing a placeholder\n", path.c_str(), why);
    return Placeholder();
  };
  FileBytes bytes;
  bytes.data = SDL_LoadFile(path.c_str(), &bytes.size);
  if (!bytes.data) return fail("missing or unreadable");

  std::shared_ptr<Texture> texture;
  float rasterScale = 1;
  if (EndsWith(relativePath, ".svg")) {
    const std::optional<Vec2> natural = NaturalSvgSize(bytes.view());
    if (!natural) return fail("no SVG size");
    const Vec2 size = RasterSize(*natural, pixelWidth, pixelHeight);
    const int w = int(size.x), h = int(size.y);
    // Holds its own copy of the SVG text and a share of the raster cache, because `bytes` is freed
    // when this function returns and the texture may outlive this SpriteCache.
    auto source = [rasters = rasters_, svg = std::string(bytes.view()), w, h, name = relativePath] {
      return rasters->Pixels(svg, w, h, name);
    };
    texture = std::make_shared<Texture>(w, h, std::move(source), relativePath);
    rasterScale = float(w) / natural->x;
  } else {
    // The 1 makes SDL_image close the stream. The stream reads straight from `bytes`, which must
    // live until decoding ends.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size)), 1);
    if (!surface) return fail(IMG_GetError());
    texture = std::make_shared<Texture>(surface, relativePath);
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->region = {0, 0, float(texture->width()), float(texture->height())};
  sprite->rasterScale = rasterScale;
  // Keeps the world size independent of the raster size: with 100 source units per world unit, art
  // 100 wide rastered to 200 pixels has scale 2 and 200 pixels per unit, still one unit wide.
  sprite->pixelsPerUnit = rasterScale * settings_.sourceUnitsPerWorldUnit;
  sprite->name = relativePath;
  return sprite;
}

}  // namespace engine
