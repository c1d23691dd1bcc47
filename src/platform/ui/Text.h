#pragma once
#include <string>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

struct TextStyle {
  float fontSize = 36;  // design pixels
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = false;  // break lines at the widget's width (lines always break at '\n')
  float outlineWidth = 0;  // design pixels; 0 for none
  Color outlineColor = Color::Black();
  Vec2 shadowOffset{0, 0};  // design pixels (x right, y up); (0, 0) for none
  Color shadowColor{0, 0, 0, 0.5f};
};

// A UTF-8 label drawn in its widget's rect with the TTF font of the scene's FontLibrary,
// rendered at the output's pixel size so it stays crisp at any window size. Labels are not
// raycast targets unless asked to be.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {});

  TextStyle style;

  const std::string& text() const { return text_; }
  // Malformed UTF-8 is shown with replacement characters instead of failing.
  void SetText(std::string text);
  // A thin bar after the last character (text fields show it while editing).
  void SetCaretVisible(bool visible) { caretVisible_ = visible; }
  bool caretVisible() const { return caretVisible_; }

  void Draw(Renderer& renderer, const ScreenQuad& quad) override;

 private:
  std::string text_;
  bool caretVisible_ = false;
};

}  // namespace engine::ui
