#pragma once

namespace engine {

class Window;

// Full screen for game code, which cannot reach the window: Application registers one on the
// scene. With a window it asks the window, which grants the game's request unless the player
// left the window otherwise last time (it reads F11 and Alt+Enter's changes too); headless it
// records the request, so tests and scripts can check a settings screen's switch.
class Display {
 public:
  // window may be null (headless).
  explicit Display(Window* window) : window_(window) {}

  bool fullscreen() const;
  void SetFullscreen(bool on);

 private:
  Window* window_;
  bool requestedFullscreen_ = false;  // headless only
};

}  // namespace engine
