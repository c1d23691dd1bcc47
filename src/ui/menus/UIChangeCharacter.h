#pragma once
#include "ui/menus/UIComingSoon.h"

// The character shop. The coins and diamonds stay in sight above it; the settings do not.
class UIChangeCharacter : public UIComingSoon {
 protected:
  void SetBars() override;
};
