#include "platform/render/Sprite.h"

#include "platform/render/Image.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::FromSurface(SDL_Surface* surface, std::string name, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->image = std::make_shared<Image>(surface, name);
  sprite->region = {0, 0, float(sprite->image->width()), float(sprite->image->height())};
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace engine
