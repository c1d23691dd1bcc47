/*
 * Reads one surface pixel as separate red, green and blue values that test failures can print.
 */
#pragma once
// The colour of one pixel of a screenshot.
#include <SDL.h>

#include <cstring>
#include <ostream>

namespace testing_support {

struct Rgb {
  int r, g, b;
};
inline std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "(" << c.r << "," << c.g << "," << c.b << ")"; }

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b;
  // The pitch is a row's length in bytes, padding included, so width cannot replace it.
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 value = 0;
  std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return {r, g, b};
}

}  // namespace testing_support
