#include "platform/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/Scene.h"

namespace engine::ui {

FontLibrary::FontLibrary(FontSettings settings) : settings_(std::move(settings)) {}

FontLibrary::~FontLibrary() {
  cache_.clear();
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

FontLibrary& FontLibrary::Of(const Scene& scene) {
  if (FontLibrary* fonts = scene.GetService<FontLibrary>()) return *fonts;
  static FontLibrary shared;
  return shared;
}

const std::string* FontLibrary::ChosenPath() {
  if (pathChoice_ < 0) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
      std::fprintf(stderr, "text: cannot start the font library: %s\n", TTF_GetError());
      pathChoice_ = 2;
    } else if (std::filesystem::exists(settings_.fontPath)) {
      pathChoice_ = 0;
    } else if (std::filesystem::exists(settings_.fallbackPath)) {
      std::fprintf(stderr, "text: font %s is missing, using %s\n", settings_.fontPath.c_str(),
                   settings_.fallbackPath.c_str());
      pathChoice_ = 1;
    } else {
      std::fprintf(stderr, "text: neither font %s nor %s exists; texts will not show\n",
                   settings_.fontPath.c_str(), settings_.fallbackPath.c_str());
      pathChoice_ = 2;
    }
  }
  if (pathChoice_ == 0) return &settings_.fontPath;
  if (pathChoice_ == 1) return &settings_.fallbackPath;
  return nullptr;
}

bool FontLibrary::available() { return ChosenPath() != nullptr; }

TTF_Font* FontLibrary::FontFor(int pixelSize) {
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  const std::string* path = ChosenPath();
  if (!path) return nullptr;
  TTF_Font* font = TTF_OpenFont(path->c_str(), pixelSize);
  if (!font) {
    std::fprintf(stderr, "text: cannot open %s: %s\n", path->c_str(), TTF_GetError());
    pathChoice_ = 2;
    return nullptr;
  }
  fonts_[pixelSize] = font;
  return font;
}

SpriteRef FontLibrary::Render(const TextRenderKey& key) {
  if (key.text.empty() || key.pixelSize <= 0) return nullptr;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  TTF_Font* font = FontFor(key.pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, key.align == HorizontalAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : key.align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(key.wrapWidth));
  if (cache_.size() >= settings_.cacheLimit) cache_.clear();
  if (!surface) {
    // Remembered as failed, or a label drawn every frame would repeat the message every frame.
    std::fprintf(stderr, "text: cannot render \"%s\": %s\n", key.text.c_str(), TTF_GetError());
    cache_[key] = nullptr;
    return nullptr;
  }
  SpriteRef sprite = Sprite::FromSurface(surface, "text:" + key.text);
  cache_[key] = sprite;
  return sprite;
}

Vec2 FontLibrary::Measure(const std::string& text, int pixelSize) {
  TTF_Font* font = FontFor(pixelSize);
  int w = 0, h = 0;
  if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
  if (font && text.empty()) h = TTF_FontHeight(font);
  return {float(w), float(h)};
}

}  // namespace engine::ui
