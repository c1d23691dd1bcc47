#pragma once
#include <cstdint>

// The three top screens of the UI root.
enum class UIField : int32_t {
  MainMenu = 0,
  Ingame = 1,
  Name = 2,
};
