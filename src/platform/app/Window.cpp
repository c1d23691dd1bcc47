#include "platform/app/Window.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window: no video: %s\n", SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* w = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, flags);
  if (!w) {
    std::fprintf(stderr, "window: cannot open a %dx%d window: %s\n", settings.width, settings.height, SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(w));
}

Window::~Window() { SDL_DestroyWindow(window_); }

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
  return true;
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    std::fprintf(stderr, "window: cannot %s full screen: %s\n", on ? "enter" : "leave", SDL_GetError());
}

}  // namespace engine
