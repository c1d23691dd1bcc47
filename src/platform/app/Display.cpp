/*
 * Reads and switches full screen through the window when there is one, otherwise through a
 * remembered flag.
 */
#include "platform/app/Display.h"

#include "platform/app/Window.h"

namespace engine {

bool Display::fullscreen() const { return window_ ? window_->fullscreen() : requestedFullscreen_; }

void Display::SetFullscreen(bool on) {
  if (window_)
    window_->RequestFullscreen(on);
  else
    requestedFullscreen_ = on;
}

}  // namespace engine
