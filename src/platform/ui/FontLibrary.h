#pragma once
#include <cstddef>
#include <map>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {
class Scene;
}

namespace engine::ui {

struct FontSettings {
  std::string fontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
  std::string fallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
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

// Opens the TTF font (falling back to a second one) and renders UTF-8 strings into sprites,
// cached by key. Renderer-independent: the sprites upload themselves on first draw.
// A scene may register one as a service; texts otherwise use a shared default.
class FontLibrary {
 public:
  explicit FontLibrary(FontSettings settings = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static FontLibrary& Of(const Scene& scene);

  const FontSettings& settings() const { return settings_; }
  // False when neither font could be opened (then texts draw nothing; said once on stderr).
  bool available();
  // The rendering, or nullptr for an empty string, when no font is available or when the font
  // cannot render the text (said once on stderr).
  SpriteRef Render(const TextRenderKey& key);
  // Pixel width and height of one line of text at this size.
  Vec2 Measure(const std::string& text, int pixelSize);
  size_t cachedCount() const { return cache_.size(); }

 private:
  TTF_Font* FontFor(int pixelSize);
  const std::string* ChosenPath();

  FontSettings settings_;
  int pathChoice_ = -1;  // -1 unknown, 0 font, 1 fallback, 2 neither
  std::map<int, TTF_Font*> fonts_;  // by pixel size
  std::map<TextRenderKey, SpriteRef> cache_;
};

}  // namespace engine::ui
