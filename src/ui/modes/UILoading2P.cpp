/*
 * Shows both chosen characters, then hands over to the two-player match after a timed wait. Each
 * refresh fills the two portraits from the ids held by the match controller and restarts the wait.
 * When the wait ends, the UI is switched to its two-player in-game field before the match is
 * started.
 */
#include "ui/modes/UILoading2P.h"

#include "match/GameController.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIIngame.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/ShowCharacter.h"

void UILoading2P::Bind(engine::ui::NodeBinder& b) {
  b.Bind(rightImage, "rightImage");
  b.Bind(leftImage, "leftImage");
  b.Bind(rightNameTxt, "rightNameTxt");
  b.Bind(leftNameTxt, "leftNameTxt");
}

void UILoading2P::UpdateInformation() {
  ControlUI::UpdateInformation();
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
  // A refresh during a running wait drops that wait first, so two of them cannot each start a
  // match.
  StopRoutine(changeEnemy_);
  changeEnemy_ = StartRoutine(ChangeEnemy());
  ShowCharacter(*rightImage, *rightNameTxt, GameController::ins->rightPlayerId);
  ShowCharacter(*leftImage, *leftNameTxt, GameController::ins->leftPlayerId);
}

engine::Routine UILoading2P::ChangeEnemy() {
  co_await engine::WaitSeconds(kFaceOffSeconds);
  UI::ins->ChangeField(UIField::Ingame);
  UI::ins->ingame->ChangeField(IngameField::TwoPlayer);
  GameController::ins->Start2P();
}
