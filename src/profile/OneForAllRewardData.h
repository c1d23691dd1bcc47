#pragma once
#include <vector>

#include "profile/RewardType.h"

struct OneForAllReward {
  RewardType reward = RewardType::Coin;
  int value = 0;
};

struct OnForAllRewardInfo {
  int level = 0;  // not read by the game
  int team = 1;   // bouts of the four to win on that floor
  std::vector<OneForAllReward> rewards;  // granted in list order
};

// The four floors in order.
struct OneForAllRewardData {
  std::vector<OnForAllRewardInfo> oneForAllRewardData;

  int floorCount() const { return static_cast<int>(oneForAllRewardData.size()); }
  // The row of floor `floor`, or nothing for a floor outside the tower.
  const OnForAllRewardInfo* Floor(int floor) const {
    return floor >= 0 && floor < floorCount() ? &oneForAllRewardData[floor] : nullptr;
  }
};
