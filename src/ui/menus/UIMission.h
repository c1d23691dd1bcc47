#pragma once
#include "ui/menus/UIComingSoon.h"

// The missions overlay, shown over the current screen: it leaves the bars as they are, and
// its back button only closes it.
class UIMission : public UIComingSoon {
 protected:
  void SetBars() override {}
  void Back() override { Show(false); }
};
