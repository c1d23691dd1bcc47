#pragma once
#include "ui/modes/ModeLoseScreen.h"

// The result of a lost map, over the ladder (already back at its first map).
class UILoseRumble : public ModeLoseScreen {
 public:
  UILoseRumble() : ModeLoseScreen(BgMusicType::Rumble) {}
};
