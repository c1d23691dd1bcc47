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
};
