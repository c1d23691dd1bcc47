#pragma once
#include "ui/menus/ControlUI.h"

// The online mode's in-match display.
class UIOnlineIngame : public ControlUI {};
