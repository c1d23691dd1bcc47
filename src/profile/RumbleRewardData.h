#pragma once
#include <string>
#include <vector>

#include "profile/RewardType.h"

struct RumbleReward {
  RewardType reward = RewardType::Coin;
  int value = 0;
};

struct RumbleRewardInfo {
  int level = 0;  // not read by the game
  int mapId = 0;  // arena of the step's match and briefing
  std::string rewardSprite;  // not read by the game
  std::vector<RumbleReward> rewards;  // granted in list order
};

// One row per ladder step, in the order of RumbleData.
struct RumbleRewardData {
  std::vector<RumbleRewardInfo> rumbleRewardData;
};
