#pragma once
#include "ui/modes/ModeLoseScreen.h"

// The result of a floor lost, over the tower (which has started again at its first floor).
class UILoseOneForAll : public ModeLoseScreen {
 public:
  UILoseOneForAll() : ModeLoseScreen(BgMusicType::OneForAll) {}
};
