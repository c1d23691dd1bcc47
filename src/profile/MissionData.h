/*
 * Holds the mission catalog, in which a mission's id is also its index.
 */
#pragma once
#include <string>
#include <vector>

struct MissionInfo {
  int id = 0;  // = position in the catalog
  std::string missionName;
  std::string description;
  int value = 1;  // target
  int coinReward = 0;
  int gemReward = 0;
};

struct MissionData {
  std::vector<MissionInfo> missionData;
};
