#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// Builds widgets in code the way screen files describe them: the one place that knows how a
// widget object is put together (the screen loader, the house ads and tests all use it).
namespace engine::ui::widgets {

// A new widget under `parent`, anchored at one point with a fixed size.
Object& Create(Object& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position = {});
// A new widget covering its parent.
Object& CreateFilling(Object& parent, std::string name);

// A sprite face (or, without a sprite, a rectangle of the colour).
ui::Image& AddImage(Object& widget, SpriteRef sprite = nullptr, Color color = Color::White());
// A label; labels never take the pointer from the widgets below them.
ui::Text& AddText(Object& widget, std::string text, const TextStyle& style);
// A button whose face is an image on the same object, added when it has none.
ui::Button& AddButton(Object& widget, std::vector<KeyCode> hotkeys = {});

// Art by its path under the art folder, through the scene's sprite cache; the placeholder
// when the scene has none (tests without art).
SpriteRef Art(const Scene& scene, std::string_view path);

}  // namespace engine::ui::widgets
