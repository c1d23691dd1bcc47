#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {
class Scene;
}

namespace engine::ui {

struct FontSettings {
  std::string fontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
  // In order, for the glyphs the font lacks (Cyrillic, Greek: DejaVu; Chinese, Japanese,
  // Korean: Droid Sans Fallback); the first one found also stands in for a missing font.
  std::vector<std::string> fallbackPaths = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                            "/usr/share/fonts-droid-fallback/truetype/DroidSansFallback.ttf"};
  size_t cacheLimit = 512;  // rendered strings kept before the cache starts over
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What one rendering of a string depends on. Colour is not part of it: strings are rendered
// white and tinted when drawn, so a colour or alpha animation costs no new rendering.
struct TextRenderKey {
  std::string text;
  int pixelSize = 0;
  int wrapWidth = 0;  // pixels; 0 breaks lines only at '\n'
  HorizontalAlign align = HorizontalAlign::Center;
  auto operator<=>(const TextRenderKey&) const = default;
};

// Opens the TTF fonts and renders UTF-8 strings into sprites, cached by key. Every character
// comes from the first font that has it, run by run, so one name may mix scripts; a character
// no font has shows as a box (U+25A1, or "?" where no font has that either), never as nothing.
// Renderer-independent: the sprites upload themselves on first draw. A scene may register one
// as a service; texts otherwise use a shared default.
class FontLibrary {
 public:
  explicit FontLibrary(FontSettings settings = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static FontLibrary& Of(const Scene& scene);

  const FontSettings& settings() const { return settings_; }
  // False when no font could be opened (then texts draw nothing; said once on stderr).
  bool available();
  // The rendering, or nullptr for an empty string, when no font is available or when the font
  // cannot render the text (said once on stderr).
  SpriteRef Render(const TextRenderKey& key);
  // Pixel width and height of one line of text at this size.
  Vec2 Measure(const std::string& text, int pixelSize);
  size_t cachedCount() const { return cache_.size(); }
  // Which of the fonts found draws this character: 0 the game's font, then the fallbacks in
  // order; -1 when none has it.
  int FontIndexFor(char32_t character, int pixelSize);

 private:
  // A piece of text drawn with one font.
  struct Run {
    int font = 0;
    std::string text;
  };
  using Line = std::vector<Run>;

  const std::vector<std::string>& ChosenPaths();
  // The fonts found, at this size, in order.
  const std::vector<TTF_Font*>& FontsFor(int pixelSize);
  // The text cut into lines (at '\n', and to the wrap width) of runs of one font each.
  std::vector<Line> Layout(const TextRenderKey& key);
  SDL_Surface* Compose(const std::vector<Line>& lines, const TextRenderKey& key);

  FontSettings settings_;
  bool pathsChosen_ = false;
  std::vector<std::string> paths_;  // the fonts that exist, the game's first
  std::map<int, std::vector<TTF_Font*>> fonts_;  // by pixel size
  std::map<TextRenderKey, SpriteRef> cache_;
};

}  // namespace engine::ui
