/*
 * Runs the three tabs of the shop. A tab button goes through OpenTab, which plays the click, to
 * ChangeField, which shows the matching list and hides that tab's own button. ListFor leads from a
 * cost to the list selling for it, which is how a shop row finds the list to redraw after a
 * purchase.
 */
#include "ui/menus/UIChangeCharacter.h"

#include "audio/AudioManager.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIChangeCharacterList.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"

void UIChangeCharacter::Bind(engine::ui::NodeBinder& b) {
  tabs_.Bind(b, changeCharacterCoin, "changeCharacterCoin", ChangeCharacterField::Coin)
      .Bind(b, changeCharacterVideo, "changeCharacterVideo", ChangeCharacterField::Video)
      .Bind(b, changecharacterDiamond, "changecharacterDiamond", ChangeCharacterField::Diamond);
  b.Bind(coinBtn, "coinBtn");
  b.Bind(diamondBtn, "diamondBtn");
  b.Bind(videoBtn, "videoBtn");
  b.Bind(backBtn, "backBtn");
}

void UIChangeCharacter::Awake() {
  coinBtn->onClick.AddListener(*this, [this] { ChangeCoin(); });
  diamondBtn->onClick.AddListener(*this, [this] { ChangeDiamond(); });
  videoBtn->onClick.AddListener(*this, [this] { ChangeVideo(); });
  backBtn->onClick.AddListener(*this, [] { UI::ins->mainMenu->BackToHome(); });
}

void UIChangeCharacter::UpdateInformation() {
  ControlUI::UpdateInformation();
  // Music already playing is left alone, so coming here from another menu screen with the same
  // track does not start it over.
  if (AudioManager::ins->musicType != BgMusicType::MainMenu) AudioManager::ins->PlayMusic(BgMusicType::MainMenu, true);
  UI::ins->mainMenu->generalSetting->Show(false);
  // Opens the coin tab whichever was open before, and the click sounds here too because it goes
  // through OpenTab.
  ChangeCoin();
}

void UIChangeCharacter::ChangeCoin() { OpenTab(ChangeCharacterField::Coin); }
void UIChangeCharacter::ChangeDiamond() { OpenTab(ChangeCharacterField::Diamond); }
void UIChangeCharacter::ChangeVideo() { OpenTab(ChangeCharacterField::Video); }

void UIChangeCharacter::OpenTab(ChangeCharacterField field) {
  AudioManager::ins->PlayButtonClick();
  ChangeField(field);
}

void UIChangeCharacter::ChangeField(ChangeCharacterField field) {
  tabs_.Show(field);
  coinBtn->object().SetActive(field != ChangeCharacterField::Coin);
  videoBtn->object().SetActive(field != ChangeCharacterField::Video);
  diamondBtn->object().SetActive(field != ChangeCharacterField::Diamond);
  // The two hidden lists are rewound as well, so no tab keeps the scroll place it had when the
  // player left it.
  for (Cost cost : {Cost::Coin, Cost::Video, Cost::Diamond}) ListFor(cost).ScrollToStart();
}

UIChangeCharacterList& UIChangeCharacter::ListFor(Cost cost) const {
  switch (cost) {
    case Cost::Video: return *changeCharacterVideo;
    case Cost::Diamond: return *changecharacterDiamond;
    // Coin leaves the switch for the shared return below, which also answers for a value outside
    // the three enumerators.
    case Cost::Coin: break;
  }
  return *changeCharacterCoin;
}
