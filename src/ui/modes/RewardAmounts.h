#pragma once
#include <optional>
#include <vector>

#include "profile/RewardType.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// What a reward list holds, as its screens show it: the amount of each kind, a later entry of
// a kind standing over an earlier one; none for a kind the list lacks.
struct RewardAmounts {
  std::optional<int> coins, diamonds;

  template <class Reward>
  static RewardAmounts Of(const std::vector<Reward>& rewards) {
    RewardAmounts amounts;
    for (const Reward& entry : rewards) (entry.reward == RewardType::Diamond ? amounts.diamonds : amounts.coins) = entry.value;
    return amounts;
  }
};

// The amount in its text, with its picture; both hidden when there is none.
void ShowAmount(engine::ui::Text& text, engine::ui::Image& picture, std::optional<int> amount);
