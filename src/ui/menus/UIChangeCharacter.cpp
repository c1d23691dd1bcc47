#include "ui/menus/UIChangeCharacter.h"

#include "ui/menus/UI.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"

void UIChangeCharacter::SetBars() { UI::ins->mainMenu->generalSetting->Show(false); }
