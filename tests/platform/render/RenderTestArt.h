#pragma once
// Small art files and pixel checks shared by the drawing tests.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/PixelBuffer.h"

namespace render_test {

// A square SVG of `units` user units filled with one colour ("#ff0000").
inline std::string SquareSvg(const std::string& fill, int units = 100) {
  const std::string u = std::to_string(units);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + u + "\" height=\"" + u + "\" viewBox=\"0 0 " + u +
         " " + u + "\"><rect x=\"0\" y=\"0\" width=\"" + u + "\" height=\"" + u + "\" fill=\"" + fill +
         "\"/></svg>";
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline bool Near(engine::PixelBuffer::Pixel p, int r, int g, int b, int tolerance = 3) {
  auto close = [&](int a, int e) { return a >= e - tolerance && a <= e + tolerance; };
  return close(p.r, r) && close(p.g, g) && close(p.b, b);
}

}  // namespace render_test
