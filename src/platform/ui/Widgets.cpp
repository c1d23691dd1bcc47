/*
 * Assembles widgets in two steps: a create function makes the scene object with its RectTransform,
 * then the add functions put graphics or a button on it and return the new component for further
 * setup.
 */
#include "platform/ui/Widgets.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui::widgets {

Object& Create(Object& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) {
  Object& o = parent.scene().CreateObject(std::move(name), &parent);
  o.AddComponent<RectTransform>().SetFixed(anchor, size, position);
  return o;
}

Object& CreateFilling(Object& parent, std::string name) {
  Object& o = parent.scene().CreateObject(std::move(name), &parent);
  o.AddComponent<RectTransform>().Stretch();
  return o;
}

Image& AddImage(Object& widget, SpriteRef sprite, Color color) {
  Image& image = widget.AddComponent<Image>(std::move(sprite));
  image.SetColor(color);
  return image;
}

Text& AddText(Object& widget, std::string text, const TextStyle& style) {
  Text& label = widget.AddComponent<Text>(std::move(text), style);
  // Set on the component itself, so a caller can turn it back on through the returned reference.
  label.raycastTarget = false;
  return label;
}

Button& AddButton(Object& widget, std::vector<KeyCode> hotkeys) {
  // An image already present is kept, so call AddImage first for a custom face; AddImage makes no
  // such check.
  if (!widget.GetComponent<Image>()) widget.AddComponent<Image>();
  Button& button = widget.AddComponent<Button>();
  button.hotkeys = std::move(hotkeys);
  return button;
}

SpriteRef Art(const Scene& scene, std::string_view path) {
  auto* sprites = scene.GetService<SpriteCache>();
  // Placeholder is static, so it works without a cache instance.
  return sprites ? sprites->Load(path) : SpriteCache::Placeholder();
}

}  // namespace engine::ui::widgets
