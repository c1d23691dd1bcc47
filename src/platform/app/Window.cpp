/*
 * Opens the game's SDL window at its kept placement, follows where it goes, and writes the
 * placement back when it is destroyed. The place outside full screen and maximised lives in own_,
 * refreshed by an SDL event watch and by the size and full screen calls. It is updated only while
 * neither state holds, so the screen-filling size never replaces the one to go back to. The
 * placement read at the start stays unchanged in kept_, where it decides both whether the closing
 * write is needed and whether the game may choose full screen.
 */
#include "platform/app/Window.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

namespace engine {

namespace {

// A display that cannot be queried or has no usable area is left out, so the list can be empty;
// FitTo then leaves the placement as it is.
std::vector<ScreenArea> UsableScreenAreas() {
  std::vector<ScreenArea> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window: no video: %s\n", SDL_GetError());
    return nullptr;
  }
  std::optional<WindowPlacement> kept;
  if (!settings.placementFile.empty()) kept = WindowPlacement::Read(settings.placementFile);
  // SDL replaces the centred markers with a real position when it makes the window, so own_ gets
  // true coordinates once RememberOwnPlace has run.
  WindowPlacement start{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), settings.width, settings.height};
  if (kept) start = kept->FitTo(UsableScreenAreas());

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (start.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (start.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  SDL_Window* w = SDL_CreateWindow(settings.title.c_str(), start.x, start.y, start.width, start.height, flags);
  if (!w) {
    std::fprintf(stderr, "window: cannot open a %dx%d window: %s\n", start.width, start.height, SDL_GetError());
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<Window> window(new Window(w, settings.placementFile, kept));
  // A window opened full screen or maximised has its own place from the kept one.
  if (window->AtOwnPlace()) window->RememberOwnPlace();
  else window->own_ = start;
  return window;
}

Window::Window(SDL_Window* window, std::filesystem::path placementFile, std::optional<WindowPlacement> kept)
    : window_(window), placementFile_(std::move(placementFile)), kept_(kept) {
  // SDL keeps this raw pointer until the destructor removes the watch, so the object must stay at
  // one address; the deleted copies see to that.
  SDL_AddEventWatch(&Window::WatchEvents, this);
}

Window::~Window() {
  // The watch goes first so that no event reaches a window being torn down. The SDL window goes
  // last because placement() still asks it for its state.
  SDL_DelEventWatch(&Window::WatchEvents, this);
  if (!placementFile_.empty()) {
    const WindowPlacement now = placement();
    // An empty kept_ differs from every placement, so a first run always writes. Otherwise an
    // unmoved window leaves the file alone, while one that FitTo had to shift is written with its
    // new place.
    if (now != kept_) now.Write(placementFile_);
  }
  SDL_DestroyWindow(window_);
}

// The window manager may move, resize, maximise or fill the screen with the window at any
// time; its own place is the last one seen outside full screen and maximised.
int Window::WatchEvents(void* window, SDL_Event* event) {
  auto* self = static_cast<Window*>(window);
  // SIZE_CHANGED comes for sizes set by the program as well as by the player, unlike RESIZED.
  // Events of other windows are ignored.
  if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self->window_) &&
      (event->window.event == SDL_WINDOWEVENT_MOVED || event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
      self->AtOwnPlace())
    self->RememberOwnPlace();
  return 0;
}

bool Window::AtOwnPlace() const {
  // SDL's desktop full screen flag includes the SDL_WINDOW_FULLSCREEN bit, so this one test covers
  // both kinds of full screen.
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) == 0;
}

void Window::RememberOwnPlace() {
  SDL_GetWindowPosition(window_, &own_.x, &own_.y);
  SDL_GetWindowSize(window_, &own_.width, &own_.height);
}

WindowPlacement Window::placement() const {
  WindowPlacement now = own_;
  if (AtOwnPlace()) {
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.width, &now.height);
  }
  now.fullscreen = fullscreen();
  now.maximized = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
  return now;
}

Vec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {float(w), float(h)};
}

bool Window::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "window: cannot be %dx%d\n", width, height);
    return false;
  }
  SDL_SetWindowSize(window_, width, height);
  if (AtOwnPlace()) {
    RememberOwnPlace();
  } else {
    // The window is not showing its own size now, so the new one is stored; SetFullscreen(false)
    // hands it to the window.
    own_.width = width;
    own_.height = height;
  }
  return true;
}

void Window::RequestFullscreen(bool on) {
  if (!kept_) SetFullscreen(on);
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool on) {
  // Must come before the switch, after which the window reports the size of the screen. Asking for
  // full screen twice leaves the remembered place alone.
  if (on && AtOwnPlace()) RememberOwnPlace();
  const WindowPlacement own = own_;  // leaving, the system reports its size before this is restored
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    std::fprintf(stderr, "window: cannot %s full screen: %s\n", on ? "enter" : "leave", SDL_GetError());
    return;
  }
  // A window that opened full screen has no earlier size for the system to go back to.
  if (!on && AtOwnPlace()) {
    // Skipped when the window comes back maximised, as it is then not at its own place.
    SDL_SetWindowSize(window_, own.width, own.height);
    SDL_SetWindowPosition(window_, own.x, own.y);
  }
}

}  // namespace engine
