// Renders the game's icon from an SVG that takes in the game's own art: every
// `<!-- include PATH -->` in it (PATH from the source tree's root) becomes the drawing of that
// SVG file, placed by the group around it. Writes the composed SVG and PNGs of the given sizes.
// Usage: render_icons ICON.svg SOURCE_ROOT OUT_DIR SIZE...
//   writes OUT_DIR/scalable/kickpals.svg and OUT_DIR/NxN/kickpals.png for each size N
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIncludeStart = "<!-- include ", kIncludeEnd = " -->";

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// What lies inside an SVG file's <svg> element: its definitions and drawing.
std::string SvgBody(const std::string& svg, const fs::path& file) {
  const size_t open = svg.find("<svg");
  const size_t start = open == std::string::npos ? open : svg.find('>', open);
  const size_t end = svg.rfind("</svg>");
  if (start == std::string::npos || end == std::string::npos || end < start)
    throw std::runtime_error(file.string() + " is not an SVG document");
  return svg.substr(start + 1, end - start - 1);
}

void RenderPng(const std::string& svg, int size, const fs::path& file) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(source, size, size);  // leaves the source open
  SDL_RWclose(source);
  if (!picture) throw std::runtime_error("cannot rasterize the icon at " + std::to_string(size) + ": " + IMG_GetError());
  fs::create_directories(file.parent_path());
  const int saved = IMG_SavePNG(picture, file.string().c_str());
  SDL_FreeSurface(picture);
  if (saved != 0) throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

// Every include replaced by its file's drawing; an included file includes nothing further.
std::string Compose(const fs::path& icon, const fs::path& root) {
  std::string svg = ReadText(icon);
  for (size_t at = svg.find(kIncludeStart); at != std::string::npos; at = svg.find(kIncludeStart, at)) {
    const size_t pathStart = at + kIncludeStart.size();
    const size_t end = svg.find(kIncludeEnd, pathStart);
    if (end == std::string::npos) throw std::runtime_error(icon.string() + ": an include is not closed");
    const fs::path included = root / svg.substr(pathStart, end - pathStart);
    const std::string drawing = SvgBody(ReadText(included), included);
    svg.replace(at, end + kIncludeEnd.size() - at, drawing);
    at += drawing.size();
  }
  return svg;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fputs("usage: render_icons ICON.svg SOURCE_ROOT OUT_DIR SIZE...\n", stderr);
    return 2;
  }
  try {
    const fs::path out = argv[3];
    const std::string icon = Compose(argv[1], argv[2]);
    WriteText(out / "scalable" / "kickpals.svg", icon);
    for (int i = 4; i < argc; ++i) {
      const int size = std::stoi(argv[i]);
      RenderPng(icon, size, out / (std::to_string(size) + "x" + std::to_string(size)) / "kickpals.png");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "render_icons: %s\n", e.what());
    return 1;
  }
  return 0;
}
