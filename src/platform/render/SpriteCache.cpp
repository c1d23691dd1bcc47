#include "platform/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/render/Image.h"

namespace engine {

namespace {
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
  // width = height = 0: natural size.
  SDL_Surface* RasterizeSvg(int width, int height) const {
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* s = width > 0 || height > 0 ? IMG_LoadSizedSVG_RW(stream, width, height) : IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    return s;
  }
  SDL_Surface* Decode() const { return IMG_Load_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1); }
};

SDL_Surface* MakePlaceholderSurface() {
  constexpr int kSize = 64, kCell = 8, kFrame = 3;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  const Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool frame = x < kFrame || y < kFrame || x >= kSize - kFrame || y >= kSize - kFrame;
      const bool odd = ((x / kCell) + (y / kCell)) % 2 != 0;
      px[y * (s->pitch / 4) + x] = frame ? white : odd ? black : magenta;
    }
  return s;
}
}  // namespace

SpriteCache::SpriteCache(SpriteCacheSettings settings) : settings_(std::move(settings)) {}

SpriteRef SpriteCache::Placeholder() {
  static const SpriteRef placeholder = [] {
    auto sprite = std::make_shared<Sprite>(*Sprite::FromSurface(MakePlaceholderSurface(), "placeholder", 64));
    sprite->placeholder = true;
    return SpriteRef(sprite);
  }();
  return placeholder;
}

SpriteRef SpriteCache::Load(std::string_view relativePath) { return LoadSized(relativePath, 0, 0); }

SpriteRef SpriteCache::LoadSized(std::string_view relativePath, int pixelWidth, int pixelHeight) {
  std::string key(relativePath);
  if (pixelWidth > 0 || pixelHeight > 0) key += "@" + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  SpriteRef sprite = LoadFile(std::string(relativePath), pixelWidth, pixelHeight);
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

  SDL_Surface* surface = nullptr;
  float rasterScale = 1;
  if (EndsWith(relativePath, ".svg")) {
    // Rasterize once at natural size to learn the view box, then at the size we draw at.
    SDL_Surface* natural = bytes.RasterizeSvg(0, 0);
    if (!natural || natural->w <= 0 || natural->h <= 0) {
      if (natural) SDL_FreeSurface(natural);
      return fail("not a readable SVG");
    }
    const int naturalWidth = natural->w, naturalHeight = natural->h;
    SDL_FreeSurface(natural);
    int w = pixelWidth, h = pixelHeight;
    if (w <= 0 && h <= 0) {
      w = std::max(1, int(std::lround(naturalWidth * settings_.svgRasterScale)));
      h = std::max(1, int(std::lround(naturalHeight * settings_.svgRasterScale)));
    }
    surface = bytes.RasterizeSvg(w, h);
    if (!surface) return fail("not a readable SVG");
    rasterScale = float(surface->w) / float(naturalWidth);
  } else {
    surface = bytes.Decode();
    if (!surface) return fail(IMG_GetError());
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->image = std::make_shared<Image>(surface, relativePath);
  sprite->region = {0, 0, float(surface->w), float(surface->h)};
  sprite->rasterScale = rasterScale;
  sprite->pixelsPerUnit = rasterScale * settings_.sourceUnitsPerWorldUnit;
  sprite->name = relativePath;
  return sprite;
}

}  // namespace engine
