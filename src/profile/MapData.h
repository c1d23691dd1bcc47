#pragma once
#include <string>
#include <vector>

struct MapInformation {
  int item = 0;  // not read by the game
  std::string mapName;
  std::string shopImage;  // not read by the game
  std::string changeMapIcon;
  std::string changedMapIcon;  // the carousel cell while selected
  std::string changeMapImage;
};

// One row per arena in arena-id order, then the random-arena row last.
struct MapData {
  std::vector<MapInformation> mapData;

  // Rows that are real arenas: every row but the random one.
  int arenaCount() const { return static_cast<int>(mapData.size()) - 1; }
  int randomMapId() const { return arenaCount(); }
};
