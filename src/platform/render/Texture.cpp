/*
 * Holds a picture's pixels on the CPU and one GPU copy per renderer that draws it. Pixels either
 * arrive as a surface and stay, or come from a source when surface() first needs them. UploadFor
 * looks for an existing copy, otherwise makes the pixels, uploads them and drops them again if the
 * source can repeat them.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "platform/render/Renderer.h"

namespace engine {

namespace {
// Consumes its argument: the caller must go on with the returned pointer, because a converted
// surface replaces the freed original.
SDL_Surface* ToRgba32(SDL_Surface* surface) {
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  assert(converted && "out of memory converting an image");
  SDL_FreeSurface(surface);
  return converted;
}

SDL_Surface* PlaceholderPixels(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  assert(s && "out of memory for an image");
  // At least 1, since a width below 8 would give a cell of 0 and a division by zero below. A width
  // of 160 gives cells of 20 and a frame of 8.
  const int cell = std::max(1, s->w / 8), frame = std::max(1, s->w / 20);
  const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  const Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  for (int y = 0; y < s->h; ++y) {
    // The pitch counts bytes and may exceed four per pixel, so rows are stepped in bytes before
    // the cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const bool edge = x < frame || y < frame || x >= s->w - frame || y >= s->h - frame;
      row[x] = edge ? white : ((x / cell) + (y / cell)) % 2 ? black : magenta;
    }
  }
  return s;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name) : name_(std::move(name)) {
  assert(surface && "an image needs pixels");
  surface_ = ToRgba32(surface);
  width_ = surface_->w;
  height_ = surface_->h;
}

// Makes no pixels yet; the size given here is the one the source must deliver later.
Texture::Texture(int width, int height, PixelSource source, std::string name)
    : source_(std::move(source)), width_(width), height_(height), name_(std::move(name)) {
  assert(width > 0 && height > 0 && source_);
}

std::shared_ptr<Texture> Texture::Placeholder(int width, int height, std::string name) {
  return std::make_shared<Texture>(PlaceholderPixels(width, height), std::move(name));
}

Texture::~Texture() {
  // SDL frees a renderer's textures along with it, so copies whose renderer is gone must not be
  // destroyed again.
  for (const Upload& u : uploads_)
    if (u.texture && Renderer::IsAlive(u.rendererSerial)) SDL_DestroyTexture(u.texture);
  if (surface_) SDL_FreeSurface(surface_);
}

const SDL_Surface* Texture::surface() const {
  if (!surface_) MakePixels();
  return surface_;
}

void Texture::MakePixels() const {
  SDL_Surface* made = source_();
  assert(!made || (made->w == width_ && made->h == height_ && made->format->format == SDL_PIXELFORMAT_RGBA32));
  if (!made) {
    // Clearing the source marks the placeholder as permanent: UploadFor then keeps these pixels,
    // and the failed source is not called again.
    made = PlaceholderPixels(width_, height_);
    source_ = nullptr;
  }
  surface_ = made;
}

SDL_Texture* Texture::UploadFor(Renderer& renderer) {
  // A remembered failure also matches here and returns its nullptr without another attempt.
  for (const Upload& u : uploads_)
    if (u.rendererSerial == renderer.serial()) return u.texture;
  // Copies for renderers that are gone (an offscreen output made anew) are freed with them.
  std::erase_if(uploads_, [](const Upload& u) { return !Renderer::IsAlive(u.rendererSerial); });
  // surface() may run the source at this point. The cast is needed because SDL takes a non-const
  // pointer, though it only reads the pixels.
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.sdl(), const_cast<SDL_Surface*>(surface()));
  if (!texture) {
    // Remembered as failed so the message is not repeated every frame.
    std::fprintf(stderr, "image %s: cannot upload to the renderer: %s\n", name_.c_str(), SDL_GetError());
    uploads_.push_back({renderer.serial(), nullptr});
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  uploads_.push_back({renderer.serial(), texture});
  // The renderer holds the picture now; pixels that can be made again are not kept twice.
  if (source_) {
    // The pointer must be reset too, as surface() takes null as the sign to make the pixels again.
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return texture;
}

}  // namespace engine
