#pragma once
#include "ui/menus/UIComingSoon.h"

// The character shop.
class UIChangeCharacter : public UIComingSoon {};
