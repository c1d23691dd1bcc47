#pragma once

struct Mission;
struct MissionInfo;

// What a mission row shows comes from two places: the profile's current mission and the
// catalog row it points at. Either may be gone for a row on screen (a set replaced after its
// last claim), so each lookup answers nullptr instead.

// The catalog row of mission `id` (its position in the mission catalog).
const MissionInfo* MissionCatalogRow(int id);
// The current mission of that id.
Mission* CurrentMission(int id);
// Whether the mission has reached its catalog target.
bool IsComplete(const Mission& mission, const MissionInfo& row);
