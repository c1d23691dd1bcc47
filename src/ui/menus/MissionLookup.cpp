/*
 * Finds a mission's catalog row by position and its profile entry by searching for the first
 * matching id.
 */
#include "ui/menus/MissionLookup.h"

#include "profile/GameManager.h"

const MissionInfo* MissionCatalogRow(int id) {
  const auto& rows = GameManager::ins->missionData.missionData;
  return id >= 0 && id < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(id)] : nullptr;
}

Mission* CurrentMission(int id) {
  for (Mission& mission : GameManager::ins->Missions())
    if (mission.id == id) return &mission;
  return nullptr;
}

// With a target of 5, progress of 5 or 7 is complete and 4 is not.
bool IsComplete(const Mission& mission, const MissionInfo& row) { return mission.curValue >= row.value; }
