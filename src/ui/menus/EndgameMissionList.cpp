/*
 * Hands rows_ every position in the profile's mission list: three missions give 0, 1, 2.
 */
#include "ui/menus/EndgameMissionList.h"

#include <numeric>
#include <vector>

#include "profile/GameManager.h"

void EndgameMissionList::Show() {
  std::vector<int> positions(GameManager::ins->Missions().size());
  std::iota(positions.begin(), positions.end(), 0);
  rows_.Show(positions);
}
