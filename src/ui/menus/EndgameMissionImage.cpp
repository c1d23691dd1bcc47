/*
 * Fills a pooled row from two sources: the profile's mission gives progress and claim state, the
 * catalog row its name. OnSpawn first poses the row at rest, then sets name, tick and colour, and
 * replaces the pose with the highlight only for a complete, unclaimed mission that has moved.
 */
#include "ui/menus/EndgameMissionImage.h"

#include <string>
#include <vector>

#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "profile/GameManager.h"
#include "ui/menus/MissionLookup.h"

namespace {
constexpr engine::Color kShown{1, 1, 1, 1};
constexpr engine::Color kDimmed{1, 1, 1, 0.5f};
}  // namespace

void EndgameMissionImage::Bind(engine::ui::NodeBinder& b) {
  b.Bind(missionNameTxt, "missionNameTxt");
  b.Bind(tickImg, "tickImg");
  b.BindOwn(animator);
  // Checked at binding, so a screen file lacking a state is reported then and not when a row first
  // plays it.
  for (const char* state : {kMovedState, kRestState})
    if (!animator->HasState(state)) b.Fail("animator", std::string("needs a state named \"") + state + "\"");
}

void EndgameMissionImage::OnSpawn() {
  PoolItem::OnSpawn();
  // Comes before the early return, so a reused row loses its old highlight even when no mission is
  // found.
  animator->Play(kRestState);
  const auto& missions = GameManager::ins->Missions();
  // The field id is a position in the list, while mission->id below is the key into the catalog.
  const Mission* mission = id >= 0 && id < static_cast<int>(missions.size()) ? &missions[static_cast<size_t>(id)] : nullptr;
  const MissionInfo* row = mission ? MissionCatalogRow(mission->id) : nullptr;
  if (!row) {
    tickImg->object().SetActive(false);
    return;
  }
  missionNameTxt->SetText(row->missionName);
  const bool complete = IsComplete(*mission, *row);
  tickImg->object().SetActive(complete);
  missionNameTxt->SetColor(complete && mission->claimed ? kDimmed : kShown);
  if (complete && !mission->claimed && object().activeInHierarchy() && MovedSinceTheMatchBegan(mission->curValue))
    animator->Play(kMovedState);
}

bool EndgameMissionImage::MovedSinceTheMatchBegan(int32_t curValue) const {
  const std::vector<int32_t>& recorded = GameController::ins->lastMissionValue;
  // With three recorded values, position 3 has none and yields false, so no highlight plays.
  return id >= 0 && id < static_cast<int>(recorded.size()) && recorded[static_cast<size_t>(id)] != curValue;
}
