#pragma once
#include "ui/menus/UIComingSoon.h"

// The one-for-all tower's screens.
class UIOneForAll : public UIComingSoon {};
