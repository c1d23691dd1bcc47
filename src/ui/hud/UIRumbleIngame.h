#pragma once
#include "ui/menus/ControlUI.h"

// The rumble mode's in-match display.
class UIRumbleIngame : public ControlUI {};
