#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "platform/render/Renderer.h"

namespace engine {

namespace {
SDL_Surface* ToRgba32(SDL_Surface* surface) {
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  assert(converted && "out of memory converting an image");
  SDL_FreeSurface(surface);
  return converted;
}

void PaintPlaceholder(SDL_Surface* s) {
  const int cell = std::max(1, s->w / 8), frame = std::max(1, s->w / 20);
  const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  const Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const bool edge = x < frame || y < frame || x >= s->w - frame || y >= s->h - frame;
      row[x] = edge ? white : ((x / cell) + (y / cell)) % 2 ? black : magenta;
    }
  }
}
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name) : name_(std::move(name)) {
  assert(surface && "an image needs pixels");
  surface_ = ToRgba32(surface);
  width_ = surface_->w;
  height_ = surface_->h;
}

std::shared_ptr<Texture> Texture::Placeholder(int width, int height, std::string name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  assert(s && "out of memory for an image");
  PaintPlaceholder(s);
  return std::make_shared<Texture>(s, std::move(name));
}

Texture::Texture(std::string svgSource, int width, int height, std::string name)
    : svgSource_(std::move(svgSource)), width_(width), height_(height), name_(std::move(name)) {
  assert(width > 0 && height > 0);
}

Texture::~Texture() {
  Invalidate();
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* Texture::surface() const {
  if (!surface_) Rasterize();
  return surface_;
}

void Texture::Rasterize() const {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  assert(surface_ && "out of memory for an image");
  // SDL gives no stream for empty bytes, and closing a null stream crashes.
  SDL_RWops* stream = SDL_RWFromConstMem(svgSource_.data(), static_cast<int>(svgSource_.size()));
  SDL_Surface* raster = stream ? IMG_LoadSizedSVG_RW(stream, width_, height_) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (raster) {
    // The rasterizer may round a pixel off; the size promised to layout wins.
    SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(raster, nullptr, surface_, nullptr);
    SDL_FreeSurface(raster);
  } else {
    std::fprintf(stderr, "art: cannot draw %s (%s); drawing a placeholder\n", name_.c_str(), IMG_GetError());
    PaintPlaceholder(surface_);
  }
  std::string().swap(svgSource_);
}

void Texture::Invalidate() {
  for (const Upload& u : uploads_)
    if (u.texture && Renderer::IsAlive(u.rendererSerial)) SDL_DestroyTexture(u.texture);
  uploads_.clear();
}

SDL_Texture* Texture::UploadFor(Renderer& renderer) {
  for (const Upload& u : uploads_)
    if (u.rendererSerial == renderer.serial()) return u.texture;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.sdl(), surface());
  if (!texture) {
    // Remembered as failed so the message is not repeated every frame.
    std::fprintf(stderr, "image %s: cannot upload to the renderer: %s\n", name_.c_str(), SDL_GetError());
    uploads_.push_back({renderer.serial(), nullptr});
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  uploads_.push_back({renderer.serial(), texture});
  return texture;
}

}  // namespace engine
