#include "ui/modes/UITwoPlayerEndGame.h"

#include "audio/AudioManager.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UITwoPlayer.h"

void UITwoPlayerEndGame::Bind(engine::ui::NodeBinder& b) {
  b.Bind(backBtn, "backBtn");
  b.Bind(shareBtn, "shareBtn");
  b.Bind(rateBtn, "rateBtn");
  b.Bind(rematchBtn, "rematchBtn");
  b.Bind(winImg, "winImg");
  b.Bind(oneWin, "oneWin");
  b.Bind(twoWin, "twoWin");
}

void UITwoPlayerEndGame::Awake() {
  shareBtn->onClick.AddListener(*this, [this] { scene().RequireService<engine::AdService>().ShareApp(); });
  rateBtn->onClick.AddListener(*this, [this] { scene().RequireService<engine::AdService>().OpenRatingPage(); });
  rematchBtn->onClick.AddListener(*this, [this] { Start2P(); });
  backBtn->onClick.AddListener(*this, [] { UI::ins->mainMenu->BackToHome(); });
}

void UITwoPlayerEndGame::UpdateInformation() {
  ControlUI::UpdateInformation();
  if (AudioManager::ins->musicType != BgMusicType::TwoPlayer) AudioManager::ins->PlayMusic(BgMusicType::TwoPlayer, true);
  winImg->SetSprite(isPlayer1 ? oneWin : twoWin);
  winImg->SetNativeSize();
}

void UITwoPlayerEndGame::UpdateInfomation(bool player1Won) {
  isPlayer1 = player1Won;
  UpdateInformation();
  UI::ins->mainMenu->generalSetting->Show(false);
  UI::ins->mainMenu->general->Show(false);
}

void UITwoPlayerEndGame::Start2P() { UI::ins->mainMenu->twoPlayer->ChangeField(TwoPlayerField::Loading); }
