#pragma once
#include "platform/core/Handle.h"
#include "scene/PooledList.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/MissionImage.h"

namespace engine::ui {
class Button;
}

// The missions overlay, over the current screen: a row per current mission, in the profile's
// order, with its progress and its two claims. Every opening builds the rows anew; a claim
// refreshes its own row, and the claim that replaces the whole set (every reward taken) shows
// the new set at once. Keys and pads start on the first row's coin claim.
class UIMission : public ControlUI {
 public:
  // The rows, in `content` (a scrolling list), made from the pooled template `missionPrfb`.
  PooledList<MissionImage> missions;
  engine::Handle<engine::ui::Button> closeBtn;

  void Close() { Show(false); }
  void UpdateInformation() override;

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
