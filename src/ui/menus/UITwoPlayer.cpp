#include "ui/menus/UITwoPlayer.h"

#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIChangeMap.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/UILoading2P.h"
#include "ui/modes/UITwoPlayerEndGame.h"

void UITwoPlayer::Bind(engine::ui::NodeBinder& b) {
  b.Bind(endgame, "endgame");
  b.Bind(changeMap, "changeMap");
  b.Bind(loading, "loading");
}

void UITwoPlayer::ChangeField(TwoPlayerField field) {
  endgame->Show(field == TwoPlayerField::Endgame);
  changeMap->Show(field == TwoPlayerField::Map);
  loading->Show(field == TwoPlayerField::Loading);
}

void UITwoPlayer::UpdateInformation() {
  ControlUI::UpdateInformation();
  ChangeField(TwoPlayerField::Map);
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
}
