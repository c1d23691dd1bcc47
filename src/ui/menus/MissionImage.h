#pragma once
#include <cstdint>

#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Bindable.h"
#include "scene/PoolItem.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

// One row of the missions overlay: the mission's name and description, its progress as text
// and as a bar, and its two rewards, each claimed once the mission is complete: the coins with
// normalClaimBtn, the diamonds with watchBtn. The frame, the reward pictures and the diamond
// button show whether the mission is complete; a tick marks each reward taken.
class MissionImage : public PoolItem, public engine::ui::Bindable {
 public:
  int32_t id = 0;  // the mission's id (its catalog position)
  engine::Handle<engine::ui::Text> questNameTxt, desTxt, progressTxt, coinTxt, diamondTxt;
  engine::Handle<engine::ui::Slider> progressSldr;
  engine::Handle<engine::ui::Image> khungImg, coinImg, diamondImg, tick, tick2;
  engine::Handle<engine::ui::Button> watchBtn, normalClaimBtn;
  engine::SpriteRef coinCanClaim, coinCantClaim;
  engine::SpriteRef diamondCanClaim, diamondCantClaim;
  engine::SpriteRef khungCanClaim, khungCantClaim;
  engine::SpriteRef watchCanClaim, watchCantClaim;

  void OnSpawn(int missionId) {
    id = missionId;
    OnSpawn();
  }
  // Shows the mission from the profile; a row whose mission left the profile stays as it was.
  void OnSpawn() override;
  // Each takes its reward once, when the mission is complete; otherwise nothing, not a sound.
  void Claim();
  void ClaimVideo();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  // The buttons are bound once: a row taken again from the pool claims for its new mission.
  void Awake() override;

 private:
  // Stores the claim. The one that took the set's last reward has a new set drawn: then the
  // whole overlay shows the new missions, otherwise this row shows the claim.
  void StoreClaim();
};
