/*
 * Fills a pooled row with the character of its id and, on a press, writes that id to the left or
 * right player's slot in GameController. The picker's isLeft is read at the press, not when the
 * row is filled.
 */
#include "ui/menus/HeroChange.h"

#include "match/GameController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIChange.h"
#include "ui/menus/UIChangeMap.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UITwoPlayer.h"
#include "ui/modes/ShowCharacter.h"

void HeroChange::Bind(engine::ui::NodeBinder& b) {
  b.Bind(characterImg, "characterImg");
  b.Bind(nameTxt, "nameTxt");
  b.Bind(changeBtn, "changeBtn");
}

void HeroChange::Awake() {
  PoolItem::Awake();
  // The listener reads id when pressed, so this one registration serves whichever character the
  // row shows later.
  changeBtn->onClick.AddListener(*this, [this] { Change(); });
}

void HeroChange::OnSpawn() {
  PoolItem::OnSpawn();
  // A character's catalog id is its position in the catalog.
  ShowCharacter(*characterImg, *nameTxt, id);
}

void HeroChange::Change() {
  UIChangeMap& mapScreen = *UI::ins->mainMenu->twoPlayer->changeMap;
  UIChange& picker = *mapScreen.change;
  (picker.isLeft ? GameController::ins->leftPlayerId : GameController::ins->rightPlayerId) = id;
  mapScreen.UpdateInformation();
  picker.Show(false);
}
