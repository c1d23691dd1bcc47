#include "platform/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/render/Texture.h"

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
  std::string_view view() const { return {static_cast<const char*>(data), size}; }
};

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

// The size the rasterizer gives the art at scale 1: width and height, else the view box.
bool NaturalSvgSize(std::string_view svg, float& width, float& height) {
  const size_t open = svg.find("<svg");
  const size_t close = open == std::string_view::npos ? open : svg.find('>', open);
  if (close == std::string_view::npos) return false;
  const std::string_view root = svg.substr(open, close - open);
  width = UserUnits(AttributeValue(root, "width"));
  height = UserUnits(AttributeValue(root, "height"));
  if (width <= 0 || height <= 0) {
    std::string box = AttributeValue(root, "viewBox");
    std::replace(box.begin(), box.end(), ',', ' ');
    float x = 0, y = 0;
    if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &width, &height) != 4) return false;
  }
  return width > 0 && height > 0;
}
}  // namespace

SpriteCache::SpriteCache(SpriteCacheSettings settings) : settings_(std::move(settings)) {}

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

  std::shared_ptr<Texture> texture;
  float rasterScale = 1;
  if (EndsWith(relativePath, ".svg")) {
    float naturalWidth = 0, naturalHeight = 0;
    if (!NaturalSvgSize(bytes.view(), naturalWidth, naturalHeight)) return fail("no SVG size");
    float scale = settings_.svgRasterScale;
    // The rasterizer keeps the aspect, so a box of both sides is fitted, not filled.
    if (pixelWidth > 0 && pixelHeight > 0)
      scale = std::min(pixelWidth / naturalWidth, pixelHeight / naturalHeight);
    else if (pixelWidth > 0 || pixelHeight > 0)
      scale = pixelWidth > 0 ? pixelWidth / naturalWidth : pixelHeight / naturalHeight;
    scale = std::min(scale, settings_.maxRasterSide / std::max(naturalWidth, naturalHeight));
    const int w = std::max(1, int(std::lround(naturalWidth * scale)));
    const int h = std::max(1, int(std::lround(naturalHeight * scale)));
    texture = std::make_shared<Texture>(std::string(bytes.view()), w, h, relativePath);
    rasterScale = float(w) / naturalWidth;
  } else {
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size)), 1);
    if (!surface) return fail(IMG_GetError());
    texture = std::make_shared<Texture>(surface, relativePath);
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->region = {0, 0, float(texture->width()), float(texture->height())};
  sprite->rasterScale = rasterScale;
  sprite->pixelsPerUnit = rasterScale * settings_.sourceUnitsPerWorldUnit;
  sprite->name = relativePath;
  return sprite;
}

}  // namespace engine
