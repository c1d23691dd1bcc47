#pragma once
#include <string>
#include <vector>

// Names under which the computer opponent of an online match is shown.
struct PlayerNameData {
  std::vector<std::string> playerNames;
};
