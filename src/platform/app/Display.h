#pragma once

namespace engine {

class Window;

// Full screen for game code, which cannot reach the window: Application registers one on the
// scene. With a window it switches the window (as F11 and Alt+Enter do, so it reads their
// changes too); headless it records the request, so tests and scripts can check a settings
// screen's switch.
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
