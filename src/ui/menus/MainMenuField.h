#pragma once
#include <cstdint>

// The mode screens of the main menu. Map, General and GeneralSetting show none of them.
enum class MainMenuField : int32_t {
  Home = 0,
  Map = 1,
  Character = 2,
  Online = 3,
  OneForAll = 4,
  Rumble = 5,
  TwoPlayer = 6,
  General = 7,
  GeneralSetting = 8,
};
