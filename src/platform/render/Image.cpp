/*
 * Keeps one RGBA32 surface and gives each renderer its own texture of it, made on the first
 * request and looked up afterwards by the renderer's serial.
 */
#include "platform/render/Image.h"

#include <SDL.h>

#include <cassert>
#include <cstdio>

#include "platform/render/Renderer.h"

namespace engine {

Image::Image(SDL_Surface* surface, std::string name) : surface_(surface), name_(std::move(name)) {
  assert(surface_ && "an image needs pixels");
  if (surface_->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    assert(converted && "out of memory converting an image");
    SDL_FreeSurface(surface_);
    surface_ = converted;
  }
}

Image::~Image() {
  Invalidate();
  SDL_FreeSurface(surface_);
}

int Image::width() const { return surface_->w; }
int Image::height() const { return surface_->h; }

void Image::Invalidate() {
  // SDL frees a renderer's textures together with the renderer, so a texture is destroyed here
  // only while its serial is still alive; otherwise it would be freed twice.
  for (const Upload& u : uploads_)
    if (u.texture && Renderer::IsAlive(u.rendererSerial)) SDL_DestroyTexture(u.texture);
  uploads_.clear();
}

SDL_Texture* Image::TextureFor(Renderer& renderer) {
  // A remembered nullptr matches too, so a failed upload is tried again only after Invalidate or
  // once the renderer has a new serial.
  for (const Upload& u : uploads_)
    if (u.rendererSerial == renderer.serial()) return u.texture;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.sdl(), surface_);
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
