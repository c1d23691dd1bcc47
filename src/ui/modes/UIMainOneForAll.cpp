/*
 * Draws the tower from one number, the profile's current floor, and opens the briefing when that
 * floor is pressed. A refresh sorts the floors into climbed, current and ahead, so it has to run
 * after each change of that number.
 */
#include "ui/modes/UIMainOneForAll.h"

#include "audio/AudioManager.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/NodeBinder.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/UIOneForAll.h"
#include "ui/modes/UIPopupOneForAll.h"

void UIMainOneForAll::Bind(engine::ui::NodeBinder& b) {
  b.BindArray(pressBtns, "pressBtns", kFloors);
  b.BindArray(starImgs, "starImgs", kFloors);
  b.Bind(backBtn, "backBtn");
  b.BindArray(objs, "objs", kFloors);
  b.BindArray(clearedImgs, "clearedImgs", kFloors);
  b.BindOwn(scope);
}

void UIMainOneForAll::Awake() {
  // The buttons can share one handler without an index, because a refresh leaves just the current
  // floor's button active.
  for (const auto& button : pressBtns) button->onClick.AddListener(*this, [this] { Press(); });
  backBtn->onClick.AddListener(*this, [] { UI::ins->mainMenu->BackToHome(); });
}

void UIMainOneForAll::UpdateInformation() {
  ControlUI::UpdateInformation();
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
  // With floor 2 current, floors 0 and 1 show their ticks, floor 2 its button and decoration, and
  // floor 3 its star.
  for (int k = 0; k < kFloors; ++k) {
    const int current = GameManager::ins->OneForAllFloor();
    pressBtns[k]->object().SetActive(k == current);
    objs[k]->SetActive(k == current);
    starImgs[k]->SetActive(k > current);
    clearedImgs[k]->SetActive(k < current);
    if (k == current) scope->defaultFocus = pressBtns[k].get();
  }
}

void UIMainOneForAll::Press() {
  AudioManager::ins->PlayButtonClick();
  UI::ins->mainMenu->oneForAll->popup->Show(true);
}
