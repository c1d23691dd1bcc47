#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A copy of drawn pixels, RGBA with 8 bits each, rows top to bottom.
struct PixelBuffer {
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
  };
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const PixelBuffer&) const = default;
};

}  // namespace engine
