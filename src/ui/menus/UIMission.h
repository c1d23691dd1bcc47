#pragma once
#include "ui/menus/UIComingSoon.h"

// The missions overlay, shown over the current screen; its back button only closes it.
class UIMission : public UIComingSoon {
 protected:
  void Back() override { Show(false); }
};
