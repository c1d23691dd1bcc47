#pragma once
#include "ui/menus/UIComingSoon.h"

// The rumble ladder's screens.
class UIRumble : public UIComingSoon {};
