#pragma once
#include <cstdint>

#include "platform/core/Handle.h"
#include "platform/ui/Bindable.h"
#include "scene/PoolItem.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One row of the fighter picker: a character's portrait and name; pressing it picks it.
class HeroChange : public PoolItem, public engine::ui::Bindable {
 public:
  int32_t id = 0;
  engine::Handle<engine::ui::Image> characterImg;
  engine::Handle<engine::ui::Text> nameTxt;
  engine::Handle<engine::ui::Button> changeBtn;

  void OnSpawn(int characterId) {
    id = characterId;
    OnSpawn();
  }
  void OnSpawn() override;
  // The map screen's picker decides the side; the choice refreshes that screen and closes the picker.
  void Change();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
