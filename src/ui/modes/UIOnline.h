#pragma once
#include "ui/menus/UIComingSoon.h"

// The online mode's screens.
class UIOnline : public UIComingSoon {};
