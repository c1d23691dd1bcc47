#pragma once
#include "ui/menus/ControlUI.h"

// The one-for-all mode's in-match display.
class UIOneForAllIngame : public ControlUI {};
