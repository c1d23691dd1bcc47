#pragma once
#include <cstdint>

#include "platform/core/Handle.h"
#include "platform/ui/Bindable.h"
#include "scene/PoolItem.h"

namespace engine::ui {
class Animator;
class Image;
class Text;
}  // namespace engine::ui

// One row of a result screen's mission list (EndgameMissionList lists them): the mission at a
// position of the profile's list, by name, with a tick once it is complete. A complete mission
// whose coin reward is claimed is dimmed; one that is not, and that moved since the last online
// match began (GameController::lastMissionValue), plays its highlight "EndgameWinAnim", which
// ends with the row still marked. Every other showing poses the row at rest ("EndgameRest"), so
// a row taken again from the pool carries no highlight of an earlier list.
class EndgameMissionImage : public PoolItem, public engine::ui::Bindable {
 public:
  static constexpr const char* kMovedState = "EndgameWinAnim";
  static constexpr const char* kRestState = "EndgameRest";

  int32_t id = 0;  // the mission's position in the profile's mission list
  engine::Handle<engine::ui::Text> missionNameTxt;
  engine::Handle<engine::ui::Image> tickImg;
  engine::Handle<engine::ui::Animator> animator;  // on the row itself

  void OnSpawn(int position) {
    id = position;
    OnSpawn();
  }
  void OnSpawn() override;

  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  // The mission at `id` went somewhere else since the online match's start recorded it; a row
  // without a recorded value counts as unchanged.
  bool MovedSinceTheMatchBegan(int32_t curValue) const;
};
