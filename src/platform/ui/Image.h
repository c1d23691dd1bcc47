#pragma once
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

// A sprite drawn over the widget's rect, tinted by its colour; without a sprite, a rectangle
// filled with the colour (panels, bars, dimmers).
class Image : public Graphic {
 public:
  // Stretch: the whole sprite over the rect, whatever its shape.
  // Cover: the sprite keeps its aspect and fills the rect, cropped evenly on the sides that
  //        overflow (screen backgrounds on any window shape).
  enum class Fill { Stretch, Cover };

  Image() = default;
  explicit Image(SpriteRef sprite) : sprite_(std::move(sprite)) {}

  Fill fill = Fill::Stretch;

  const SpriteRef& sprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  // Sizes the widget to the sprite's native size (source units = design pixels), keeping
  // its anchors.
  void SetNativeSize();

  void Draw(Renderer& renderer, const ScreenQuad& quad) override;

 private:
  SpriteRef sprite_;
};

}  // namespace engine::ui
