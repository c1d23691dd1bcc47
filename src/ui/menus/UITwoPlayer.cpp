/*
 * Switches between the map choice, the loading screen and the end screen of the two-player mode.
 * Each refresh returns to the map choice.
 */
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
  screens_.Bind(b, endgame, "endgame", TwoPlayerField::Endgame)
      .Bind(b, changeMap, "changeMap", TwoPlayerField::Map)
      .Bind(b, loading, "loading", TwoPlayerField::Loading);
}

void UITwoPlayer::ChangeField(TwoPlayerField field) { screens_.Show(field); }

void UITwoPlayer::UpdateInformation() {
  ControlUI::UpdateInformation();
  ChangeField(TwoPlayerField::Map);
  // Home shows both bars, so they are taken away here; UIHome brings them back on its next
  // refresh.
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
}
