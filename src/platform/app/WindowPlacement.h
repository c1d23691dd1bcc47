#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// A part of the desktop a window may take, in window coordinates (a display less its panels).
struct ScreenArea {
  int x = 0, y = 0;
  int width = 0, height = 0;
};

// Where the window was, how big, and whether it filled the screen or was maximised: kept in a
// small JSON file so the next start opens it the same way. Position and size are the window's
// own, the ones it goes back to on leaving full screen or a maximised state.
struct WindowPlacement {
  int x = 0, y = 0;
  int width = 0, height = 0;
  bool fullscreen = false;
  bool maximized = false;

  bool operator==(const WindowPlacement&) const = default;

  // Nothing when there is no file; a damaged one is reported on stderr and read as nothing.
  static std::optional<WindowPlacement> Read(const std::filesystem::path& file);
  // Creates the folder. False, with a message on stderr, when the file cannot be written.
  bool Write(const std::filesystem::path& file) const;

  // The displays may have changed since the placement was kept (a monitor unplugged, a smaller
  // resolution): a window whose title edge lies on no area is centred on the first one, and a
  // window larger than its area shrinks to it.
  WindowPlacement FitTo(const std::vector<ScreenArea>& areas) const;
};

}  // namespace engine
