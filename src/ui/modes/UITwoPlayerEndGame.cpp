/*
 * Presents the winner of a two-player match with portrait, caption and score, and offers sharing,
 * rating, a rematch and home. The match's end is reported through UpdateInfomation, which records
 * the winning side and then refreshes. The refresh takes everything else from that one flag and
 * the match controller, so a later plain refresh shows the same side again.
 */
#include "ui/modes/UITwoPlayerEndGame.h"

#include "audio/AudioManager.h"

#include <string>

#include "match/GameController.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "profile/GameManager.h"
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
  b.Bind(winnerImg, "winnerImg");
  b.Bind(winsTxt, "winsTxt");
  b.Bind(scoreTxt, "scoreTxt");
  b.Value(leftCaption, "leftCaption");
  b.Value(rightCaption, "rightCaption");
  b.BindOwn(animator);
  // Checking the state while binding makes a missing animation fail as a content error at once,
  // rather than when the first match ends.
  if (!animator->HasState(kCelebrate))
    throw engine::ContentError(b.file(), "animator", std::string("needs a state \"") + kCelebrate + "\"");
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
  // Player 1 is the left side throughout: the flag selects the left character, caption and points
  // together.
  winImg->SetSprite(isPlayer1 ? oneWin : twoWin);
  // The size is taken after the sprite is set, because the two win pictures may differ in size.
  winImg->SetNativeSize();
  const GameController& match = *GameController::ins;
  const auto& characters = GameManager::ins->characterData.characterData;
  const int winner = isPlayer1 ? match.leftPlayerId : match.rightPlayerId;
  // An id outside the character table leaves the portrait unchanged instead of reading past the
  // table.
  if (winner >= 0 && winner < static_cast<int>(characters.size()))
    winnerImg->SetSprite(engine::ui::widgets::Art(scene(), characters[static_cast<size_t>(winner)].shopImage));
  winsTxt->SetText(isPlayer1 ? leftCaption : rightCaption);
  // The winner's points come first whichever side won: left 3 and right 5 with the right side
  // winning gives "5 - 3".
  const int won = isPlayer1 ? match.twoPlayerLeftPoint : match.twoPlayerRightPoint;
  const int lost = isPlayer1 ? match.twoPlayerRightPoint : match.twoPlayerLeftPoint;
  scoreTxt->SetText(std::to_string(won) + " - " + std::to_string(lost));
  animator->Play(kCelebrate, 0, 0);
}

// The flag must be set before the refresh, which reads it for each part of the screen.
void UITwoPlayerEndGame::UpdateInfomation(bool player1Won) {
  isPlayer1 = player1Won;
  UpdateInformation();
  UI::ins->mainMenu->generalSetting->Show(false);
  UI::ins->mainMenu->general->Show(false);
}

// A rematch goes to the loading field rather than calling the match controller directly.
void UITwoPlayerEndGame::Start2P() { UI::ins->mainMenu->twoPlayer->ChangeField(TwoPlayerField::Loading); }
