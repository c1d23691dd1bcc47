#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/PixelBuffer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

struct Sprite;

// How one textured quad is drawn.
struct DrawOptions {
  float angle = 0;              // degrees, counter-clockwise as seen on screen (like world z)
  Vec2 pivot{0.5f, 0.5f};       // rotation centre, normalised in the destination, (0, 0) top-left
  Color tint = Color::White();  // multiplies the texture's colour and alpha
  bool flipX = false;
  bool flipY = false;
};

// Draws into a window or into an offscreen 1280x720-style surface. All coordinates are output
// pixels with a top-left origin. The offscreen renderer is SDL's software renderer and gives the
// same bytes on every run.
class Renderer {
 public:
  // The hardware renderer with vsync, or the software one when that fails. nullptr (and a
  // message on stderr) when neither can be made.
  static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, bool vsync = true);
  static std::unique_ptr<Renderer> Offscreen(int width = 1280, int height = 720);
  // Gives an offscreen renderer a new, cleared surface of this size (headless runs try the
  // game at other window shapes). Textures re-upload on their next draw. False, with a message
  // on stderr and the old surface kept, when a side is not positive or too large to make.
  bool ResizeOffscreen(int width, int height);

  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // One query for both sides: canvases ask for it in every hit test and list layout.
  Vec2 outputSize() const;
  int outputWidth() const { return static_cast<int>(outputSize().x); }
  int outputHeight() const { return static_cast<int>(outputSize().y); }
  bool offscreen() const { return surface_ != nullptr; }

  void Clear(Color color);
  // A sprite's region stretched over dest.
  void DrawSprite(const Sprite& sprite, Rect dest, const DrawOptions& options = {});
  // A texture made on this renderer (text, widgets); source is in texture pixels, empty = whole.
  void DrawTexture(SDL_Texture* texture, std::optional<Rect> source, Rect dest,
                   const DrawOptions& options = {});
  // Blended with the colour's alpha.
  void FillRect(Rect rect, Color color);
  // Limits every following draw to the rect until cleared.
  void SetClipRect(Rect rect);
  void ClearClipRect();
  // The current clip rect, so nested clipping can restore it.
  std::optional<Rect> clipRect() const { return clip_; }
  void Present();

  PixelBuffer ReadPixels() const;
  // Writes what was drawn as a PNG; false with a reason in error when it cannot.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;

  // For the platform's own modules (text textures of the widgets).
  SDL_Renderer* sdl() const { return renderer_; }
  // Never reused, so GPU copies made for a renderer that is gone are never mistaken for ours.
  uint64_t serial() const { return serial_; }
  static bool IsAlive(uint64_t serial);

 private:
  Renderer(SDL_Renderer* renderer, SDL_Surface* surface);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // offscreen only
  std::optional<Rect> clip_;
  uint64_t serial_;
};

}  // namespace engine
