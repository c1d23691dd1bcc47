/*
 * Turns UTF-8 strings into white sprites, choosing a font for each character. Render looks the key
 * up in the cache, opens the fonts of that size through FontsFor and has Layout cut the text into
 * runs of one font each. When every run uses font 0, SDL_ttf draws the whole text; otherwise
 * Compose joins the runs on one surface. A run's font number is a position in the FontsFor list of
 * the same pixel size, and Layout and Compose need that list to be non-empty.
 */
#include "platform/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/core/Scene.h"
#include "platform/ui/Utf8.h"

namespace engine::ui {

namespace {

constexpr char32_t kPlaceholder = U'\u25A1';  // WHITE SQUARE: a character no font has
constexpr const char* kLastResort = "?";

// 0 for a null font or an empty text.
int Width(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

}  // namespace

FontLibrary::FontLibrary(FontSettings settings) : settings_(std::move(settings)) {}

FontLibrary::~FontLibrary() {
  cache_.clear();
  // FontsFor opened these handles and the library owns them, one per path and pixel size.
  for (auto& [size, fonts] : fonts_)
    for (TTF_Font* font : fonts) TTF_CloseFont(font);
}

FontLibrary& FontLibrary::Of(const Scene& scene) {
  if (FontLibrary* fonts = scene.GetService<FontLibrary>()) return *fonts;
  static FontLibrary shared;
  return shared;
}

const std::vector<std::string>& FontLibrary::ChosenPaths() {
  if (pathsChosen_) return paths_;
  // Set before anything can fail, so a failed start is neither retried nor reported again.
  pathsChosen_ = true;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    std::fprintf(stderr, "text: cannot start the font library: %s\n", TTF_GetError());
    return paths_;
  }
  if (std::filesystem::exists(settings_.fontPath)) paths_.push_back(settings_.fontPath);
  for (const std::string& path : settings_.fallbackPaths)
    if (!path.empty() && std::filesystem::exists(path)) paths_.push_back(path);
  if (paths_.empty())
    std::fprintf(stderr, "text: no font found (%s and its fallbacks); texts will not show\n", settings_.fontPath.c_str());
  else if (paths_.front() != settings_.fontPath)
    std::fprintf(stderr, "text: font %s is missing, using %s\n", settings_.fontPath.c_str(), paths_.front().c_str());
  return paths_;
}

bool FontLibrary::available() { return !ChosenPaths().empty(); }

// A path that fails to open is left out, so positions count opened fonts; even an empty list is
// kept, so the failure is not repeated. std::map keeps references to a list valid while other
// sizes are added.
const std::vector<TTF_Font*>& FontLibrary::FontsFor(int pixelSize) {
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  std::vector<TTF_Font*>& fonts = fonts_[pixelSize];
  for (const std::string& path : ChosenPaths()) {
    if (TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize))
      fonts.push_back(font);
    else
      std::fprintf(stderr, "text: cannot open %s: %s\n", path.c_str(), TTF_GetError());
  }
  return fonts;
}

int FontLibrary::FontIndexFor(char32_t character, int pixelSize) {
  const std::vector<TTF_Font*>& fonts = FontsFor(pixelSize);
  for (size_t i = 0; i < fonts.size(); ++i)
    if (TTF_GlyphIsProvided32(fonts[i], character)) return static_cast<int>(i);
  return -1;
}

std::vector<FontLibrary::Line> FontLibrary::Layout(const TextRenderKey& key) {
  const std::vector<TTF_Font*>& fonts = FontsFor(key.pixelSize);
  struct Glyph {
    int font;
    std::string bytes;
    int advance;
  };
  // One line to begin with, so even an empty text yields a line; Compose and Measure rely on that.
  std::vector<std::vector<Glyph>> lines(1);
  int lineWidth = 0;
  for (const std::string& bytes : utf8::Split(key.text)) {
    if (bytes == "\n") {
      lines.emplace_back();
      lineWidth = 0;
      continue;
    }
    const char32_t character = utf8::Decode(bytes);
    std::vector<Glyph>& line = lines.back();
    // A space goes with the run it is in, whichever font has it.
    int font = character == U' ' && !line.empty() ? line.back().font : FontIndexFor(character, key.pixelSize);
    std::string shown = bytes;
    if (font < 0) {
      font = FontIndexFor(kPlaceholder, key.pixelSize);
      shown = font < 0 ? kLastResort : "\u25A1";
      font = std::max(font, 0);
    }
    const Glyph glyph{font, shown, Width(fonts[static_cast<size_t>(font)], shown)};
    // An empty line is not broken, so a character wider than the limit is still placed, and spaces
    // may run past the width. With advances of 10 and wrapWidth 45, the d of "ab cd" would reach
    // 50: "ab" stays, c moves down with lineWidth 10, and d brings it to 20.
    if (key.wrapWidth > 0 && character != U' ' && !line.empty() && lineWidth + glyph.advance > key.wrapWidth) {
      // At the line's last space, or before this character when it has none (Chinese, Japanese).
      auto space = std::find_if(line.rbegin(), line.rend(), [](const Glyph& g) { return g.bytes == " "; });
      std::vector<Glyph> next(space == line.rend() ? line.end() : space.base(), line.end());
      // Drops the space too: base() points just after it, so std::prev is the space itself.
      line.erase(space == line.rend() ? line.end() : std::prev(space.base()), line.end());
      lines.push_back(std::move(next));
      lineWidth = 0;
      for (const Glyph& g : lines.back()) lineWidth += g.advance;
    }
    // Not `line`: the push_back above may have moved the vectors and left that reference dangling.
    lines.back().push_back(glyph);
    lineWidth += glyph.advance;
  }
  std::vector<Line> out;
  for (const auto& glyphs : lines) {
    Line& line = out.emplace_back();
    for (const Glyph& g : glyphs) {
      if (line.empty() || line.back().font != g.font) line.push_back({g.font, {}});
      line.back().text += g.bytes;
    }
  }
  return out;
}

SDL_Surface* FontLibrary::Compose(const std::vector<Line>& lines, const TextRenderKey& key) {
  const std::vector<TTF_Font*>& fonts = FontsFor(key.pixelSize);
  int ascent = 0, descent = 0;
  for (TTF_Font* font : fonts) {
    // Fonts of this size count whether used or not, so line height does not vary with the script.
    // Descent is normally negative, hence the sign below: ascents 20 and 24 with descents -5 and
    // -4 give 24 + 5 = 29 pixels, and a run in the first font starts 4 down.
    ascent = std::max(ascent, TTF_FontAscent(font));
    descent = std::max(descent, -TTF_FontDescent(font));
  }
  const int lineHeight = ascent + descent;
  std::vector<int> widths;
  for (const Line& line : lines) {
    int w = 0;
    for (const Run& run : line) w += Width(fonts[static_cast<size_t>(run.font)], run.text);
    widths.push_back(w);
  }
  const int width = *std::max_element(widths.begin(), widths.end());
  if (width <= 0 || lineHeight <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, lineHeight * static_cast<int>(lines.size()), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // White at zero alpha: if the texture is filtered, glyph edges blend with white instead of
  // darkening.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  for (size_t l = 0; l < lines.size(); ++l) {
    int x = key.align == HorizontalAlign::Left ? 0 : key.align == HorizontalAlign::Right ? width - widths[l]
                                                                                      : (width - widths[l]) / 2;
    for (const Run& run : lines[l]) {
      TTF_Font* font = fonts[static_cast<size_t>(run.font)];
      SDL_Surface* piece = run.text.empty() ? nullptr : TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255});
      if (!piece) continue;
      // Each run on the line's common baseline; copied as it is, alpha and all.
      SDL_Rect at{x, static_cast<int>(l) * lineHeight + ascent - TTF_FontAscent(font), piece->w, piece->h};
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(piece, nullptr, out, &at);
      // The same measure that `widths` was summed from, so the runs fill exactly the width used
      // for alignment.
      x += Width(font, run.text);
      SDL_FreeSurface(piece);
    }
  }
  return out;
}

SpriteRef FontLibrary::Render(const TextRenderKey& key) {
  if (key.text.empty() || key.pixelSize <= 0) return nullptr;
  // A nullptr remembered for a failed text also returns here, without a new attempt.
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  const std::vector<TTF_Font*>& fonts = FontsFor(key.pixelSize);
  if (fonts.empty()) return nullptr;
  const std::vector<Line> lines = Layout(key);
  const bool oneFont = std::all_of(lines.begin(), lines.end(), [](const Line& line) {
    return std::all_of(line.begin(), line.end(), [](const Run& run) { return run.font == 0; });
  });
  SDL_Surface* surface = nullptr;
  if (oneFont) {
    // The font draws it all: its own wrapping and alignment.
    TTF_SetFontWrappedAlign(fonts.front(), key.align == HorizontalAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                           : key.align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    // Alignment is a setting kept on the shared font handle, so it is set before each rendering.
    // The wrapped call serves even wrapWidth 0, because the plain one does not break at newlines.
    surface = TTF_RenderUTF8_Blended_Wrapped(fonts.front(), key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                             static_cast<Uint32>(key.wrapWidth));
  } else {
    surface = Compose(lines, key);
  }
  // With a cacheLimit of 512, the 513th distinct key empties the cache and is then stored alone.
  if (cache_.size() >= settings_.cacheLimit) cache_.clear();
  if (!surface) {
    // Remembered as failed, or a label drawn every frame would repeat the message every frame.
    std::fprintf(stderr, "text: cannot render \"%s\": %s\n", key.text.c_str(), TTF_GetError());
    cache_[key] = nullptr;
    return nullptr;
  }
  SpriteRef sprite = Sprite::FromSurface(surface, "text:" + key.text);
  cache_[key] = sprite;
  return sprite;
}

Vec2 FontLibrary::Measure(const std::string& text, int pixelSize) {
  const std::vector<TTF_Font*>& fonts = FontsFor(pixelSize);
  if (fonts.empty()) return {};
  // An empty text has no runs to measure, so the first font supplies the line height.
  if (text.empty()) return {0, float(TTF_FontHeight(fonts.front()))};
  const std::vector<Line> lines = Layout({text, pixelSize, 0, HorizontalAlign::Left});
  int width = 0, height = 0;
  for (const Run& run : lines.front()) {
    TTF_Font* font = fonts[static_cast<size_t>(run.font)];
    width += Width(font, run.text);
    height = std::max(height, TTF_FontHeight(font));
  }
  return {float(width), float(height)};
}

}  // namespace engine::ui
