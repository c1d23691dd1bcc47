#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title;
  int width = 1280;  // in window coordinates; the drawable may have more pixels (high DPI)
  int height = 720;
  bool fullscreen = false;
};

// The game's SDL window: resizable and high-DPI aware. Needs SDL's video subsystem.
class Window {
 public:
  // nullptr and a message on stderr when the window cannot be made.
  static std::unique_ptr<Window> Create(const WindowSettings& settings = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* sdl() const { return window_; }
  // Size in window coordinates (what mouse events use).
  Vec2 size() const;
  // The windowed size in window coordinates; while full screen it applies on leaving it.
  // False, with a message on stderr, for a side that is not positive.
  bool SetSize(int width, int height);

  bool fullscreen() const;
  // Desktop full screen, so the mode is not changed.
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!fullscreen()); }

 private:
  explicit Window(SDL_Window* window) : window_(window) {}
  SDL_Window* window_;
};

}  // namespace engine
