/*
 * Wraps a surface in a texture and a sprite that covers all of it; the texture must get the name
 * before the sprite takes it by move.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::FromSurface(SDL_Surface* surface, std::string name, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(surface, name);
  sprite->region = {0, 0, float(sprite->texture->width()), float(sprite->texture->height())};
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace engine
