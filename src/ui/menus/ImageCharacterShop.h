#pragma once
#include <cstdint>

#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Bindable.h"
#include "scene/PoolItem.h"

namespace engine::ui {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One row of the character shop: a character's picture and name, and one of three states: in
// use (the tick; the button drawn but not pressable), owned (the select label) or for sale (the
// price with its coin or diamond, or the videos watched so far, "2/5"). Pressing it selects an
// owned character or buys this one, which puts it into use at once.
//
// The row's animator plays two cues: "refuse" when the balance is short of the price (nothing
// else happens), "videoNotFinished" when a video ends without being watched to its end (it
// counts no view).
class ImageCharacterShop : public PoolItem, public engine::ui::Bindable {
 public:
  int32_t id = 0;  // catalog position
  engine::Handle<engine::ui::Image> characterIcon;
  engine::Handle<engine::ui::Text> characterName;
  engine::Handle<engine::ui::Text> characterPrice;
  engine::Handle<engine::ui::Image> costTypeImg;
  engine::Handle<engine::ui::Button> buyBtn;
  engine::SpriteRef buyVideo;        // face of buyBtn for sale for videos
  engine::SpriteRef buyDiamondCoin;  // face of buyBtn otherwise
  engine::SpriteRef diamond;
  engine::SpriteRef coin;
  engine::Handle<engine::ui::Image> tickImg;
  engine::Handle<engine::ui::Text> selectTxt;
  engine::Handle<engine::ui::Animator> animator;

  static constexpr const char* kRefuseCue = "refuse";
  static constexpr const char* kVideoNotFinishedCue = "videoNotFinished";

  void OnSpawn(int characterId) {
    id = characterId;
    OnSpawn();
  }
  void OnSpawn() override;
  void Buy();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;

 private:
  void ShowPrice();
  // Coins or diamonds through the match controller's balance operation for this cost.
  void Pay();
  void WatchVideo();
};
