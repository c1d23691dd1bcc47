#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/WindowPlacement.h"
#include "platform/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowSettings {
  std::string title{};  // the game names its window
  int width = 1280;  // in window coordinates; the drawable may have more pixels (high DPI)
  int height = 720;
  // Where the window keeps its place between runs; it opens as it was left when the file is
  // there, at the size above and centred otherwise. Empty keeps nothing.
  std::filesystem::path placementFile;
};

// The game's SDL window: resizable and high-DPI aware. Needs SDL's video subsystem. With a
// placement file it opens where it was and writes its place there when it closes.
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
  // The game's own request (its screen fitting asks for full screen at every start): granted
  // only while the player has left no placement; once there is one, the player's choice stands.
  void RequestFullscreen(bool on);

  // Where the window is now: its own position and size, and whether it is full screen or maximised.
  WindowPlacement placement() const;

 private:
  Window(SDL_Window* window, std::filesystem::path placementFile, std::optional<WindowPlacement> kept);
  // Full screen and maximised windows are not at their own place; it is kept from before.
  bool AtOwnPlace() const;
  void RememberOwnPlace();
  static int WatchEvents(void* window, SDL_Event* event);

  SDL_Window* window_;
  std::filesystem::path placementFile_;
  std::optional<WindowPlacement> kept_;  // as the file held it at the start
  WindowPlacement own_;                   // position and size outside full screen and maximised
};

}  // namespace engine
