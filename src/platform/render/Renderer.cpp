/*
 * Turns rects, colours and angles into calls on an SDL renderer that draws either to a window or
 * to a surface in memory. The clip is kept in clip_ as well as in SDL, so that it can be lifted
 * and put back. A serial is listed as alive for as long as its SDL renderer exists, and images
 * file their textures under it; ResizeOffscreen swaps the SDL renderer and so takes a new serial.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "platform/render/Texture.h"
#include "platform/render/Sprite.h"

namespace engine {

namespace {
// Never freed: images shared by statics may ask about renderers during exit.
std::vector<uint64_t>& AliveSerials() {
  static auto* serials = new std::vector<uint64_t>;
  return *serials;
}
// Only ever counts up, from 1, so 0 is never handed out.
uint64_t g_nextSerial = 1;

// Sides past this are refused before SDL tries to allocate them.
constexpr int kLargestOffscreenSide = 8192;

// A software renderer drawing into a new RGBA surface; nullptr (and a message) when it cannot be made.
SDL_Renderer* MakeOffscreen(int width, int height, SDL_Surface*& surface) {
  if (width <= 0 || height <= 0 || width > kLargestOffscreenSide || height > kLargestOffscreenSide) {
    std::fprintf(stderr, "renderer: an offscreen surface of %dx%d is not possible (1 to %d pixels a side)\n", width,
                 height, kLargestOffscreenSide);
    return nullptr;
  }
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    std::fprintf(stderr, "renderer: cannot make an offscreen %dx%d surface: %s\n", width, height, SDL_GetError());
    // The surface may exist even though the renderer on it failed. It is freed and the caller's
    // pointer reset, so the caller owns a surface only when a renderer is returned.
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
  }
  return r;
}

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }
SDL_FRect ToSdl(Rect r) { return {r.x, r.y, r.w, r.h}; }
}  // namespace

// Takes ownership of both pointers; surface is null when drawing to a window.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), serial_(g_nextSerial++) {
  AliveSerials().push_back(serial_);
  // SDL's default draw mode overwrites what is there, so without this a half-transparent FillRect
  // would not blend.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
  // Once the serial is off the list, an image that outlives this renderer leaves the textures
  // destroyed below alone.
  std::erase(AliveSerials(), serial_);
  SDL_DestroyRenderer(renderer_);  // frees every texture made on it
  if (surface_) SDL_FreeSurface(surface_);
}

bool Renderer::IsAlive(uint64_t serial) {
  const auto& alive = AliveSerials();
  return std::find(alive.begin(), alive.end(), serial) != alive.end();
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, bool vsync) {
  const Uint32 hardware = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, hardware);
  if (!r) {
    std::fprintf(stderr, "renderer: no hardware renderer (%s); drawing in software\n", SDL_GetError());
    // The fallback is requested without vsync, whatever the caller asked for.
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    std::fprintf(stderr, "renderer: cannot draw to the window: %s\n", SDL_GetError());
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<Renderer>(new Renderer(r, nullptr));
}

std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height) {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* r = MakeOffscreen(width, height, surface);
  return r ? std::unique_ptr<Renderer>(new Renderer(r, surface)) : nullptr;
}

bool Renderer::ResizeOffscreen(int width, int height) {
  assert(surface_ && "only an offscreen renderer has a surface to resize");
  SDL_Surface* surface = nullptr;
  // The replacement is made before anything old is touched, so a failure leaves the surface,
  // serial and clip as they were.
  SDL_Renderer* r = MakeOffscreen(width, height, surface);
  if (!r) return false;
  // The old renderer takes its textures with it; a new serial makes every image upload again.
  std::erase(AliveSerials(), serial_);
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  renderer_ = r;
  surface_ = surface;
  serial_ = g_nextSerial++;
  AliveSerials().push_back(serial_);
  // The blend mode belongs to the SDL renderer, so the new one needs it set again.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The new SDL renderer has no clip. A remembered one would come back at the next Clear.
  clip_.reset();
  return true;
}

Vec2 Renderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {float(w), float(h)};
}

void Renderer::Clear(Color color) {
  // The colour's own alpha is ignored: a cleared frame is opaque.
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
  // Clearing ignores the clip rect on some backends; keep it uniform by clearing unclipped.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  if (clip_) SetClipRect(*clip_);
}

void Renderer::DrawSprite(const Sprite& sprite, Rect dest, const DrawOptions& options) {
  // A sprite without a texture, or whose upload gives none, draws nothing.
  if (!sprite.texture) return;
  SDL_Texture* texture = sprite.texture->UploadFor(*this);
  if (texture) DrawTexture(texture, sprite.region, dest, options);
}

void Renderer::DrawTexture(SDL_Texture* texture, std::optional<Rect> source, Rect dest,
                           const DrawOptions& options) {
  if (dest.w <= 0 || dest.h <= 0 || options.tint.a <= 0) return;
  // Colour and alpha mods stay on the texture between draws, so they are set every time; otherwise
  // one sprite's tint would carry over to the next that shares the texture.
  SDL_SetTextureColorMod(texture, ToByte(options.tint.r), ToByte(options.tint.g), ToByte(options.tint.b));
  SDL_SetTextureAlphaMod(texture, ToByte(options.tint.a));
  SDL_Rect src;
  if (source) src = {int(std::lround(source->x)), int(std::lround(source->y)), int(std::lround(source->w)),
                     int(std::lround(source->h))};
  const SDL_FRect dst = ToSdl(dest);
  // SDL wants the centre in pixels from the top-left of dest: a pivot of (0.5, 0.5) in a 200x100
  // dest gives (100, 50).
  const SDL_FPoint center{options.pivot.x * dest.w, options.pivot.y * dest.h};
  const int flip = (options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (options.flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise on screen; ours is counter-clockwise like the world's z.
  SDL_RenderCopyExF(renderer_, texture, source ? &src : nullptr, &dst, -options.angle, &center,
                    static_cast<SDL_RendererFlip>(flip));
}

void Renderer::FillRect(Rect rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::SetClipRect(Rect rect) {
  clip_ = rect;
  // clip_ keeps the exact rect for nested clipping, while SDL gets whole pixels: x 10.6 with width
  // 20.2 becomes 10 and 21. A negative size becomes 0.
  const SDL_Rect r{int(std::floor(rect.x)), int(std::floor(rect.y)), std::max(0, int(std::ceil(rect.w))),
                   std::max(0, int(std::ceil(rect.h)))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::ClearClipRect() {
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::Present() { SDL_RenderPresent(renderer_); }

PixelBuffer Renderer::ReadPixels() const {
  PixelBuffer out;
  out.width = outputWidth();
  out.height = outputHeight();
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  static_assert(sizeof(PixelBuffer::Pixel) == 4);
  // The row length of width * 4 relies on Pixel being exactly four bytes, which the assertion
  // above holds to.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4) != 0)
    std::fprintf(stderr, "renderer: cannot read pixels back: %s\n", SDL_GetError());
  return out;
}

bool Renderer::SavePng(const std::string& path, std::string* error) const {
  PixelBuffer pixels = ReadPixels();
  // This surface only borrows the memory of `pixels`, so the buffer must outlive it; freeing the
  // surface does not free the pixels.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), pixels.width, pixels.height,
                                                            32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok && error) *error = IMG_GetError();
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
