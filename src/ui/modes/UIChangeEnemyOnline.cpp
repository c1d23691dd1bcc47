/*
 * Draws an online opponent, plays a search over the two cards and then starts the match. Each
 * refresh starts two routines side by side: ChangeEnemy waits out the search and starts the match,
 * ShuffleFaces runs the faces and settles on the opponent. They share only the drawn id in
 * GameController, and neither waits for the other.
 */
#include "ui/modes/UIChangeEnemyOnline.h"

#include <string>

#include "match/GameController.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/time/Clock.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "profile/GameManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/ShowCharacter.h"

void UIChangeEnemyOnline::Bind(engine::ui::NodeBinder& b) {
  b.Bind(playerImage, "playerImage");
  b.Bind(enemyImage, "enemyImage");
  b.Bind(playerNameTxt, "playerNameTxt");
  b.Bind(enemyNameTxt, "enemyNameTxt");
  b.Value(shuffleFaces, "shuffleFaces");
  b.Value(shuffleFirstSeconds, "shuffleFirstSeconds");
  b.Value(shuffleSlowdown, "shuffleSlowdown");
  // The defaults wait 0.05 s, then 1.2 times longer for each of 10 faces, about 1.3 s in all,
  // which leaves some 0.9 s of the 2.2 s search for the settled face.
  if (shuffleFaces < 0 || shuffleFaces > 40) b.Fail("shuffleFaces", "must be a whole number from 0 to 40");
  // The range is tested in the positive and then negated so that NaN, which fails every such
  // comparison, is refused too.
  if (!(shuffleFirstSeconds > 0 && shuffleFirstSeconds <= 1))
    b.Fail("shuffleFirstSeconds", "must be a number above 0 and at most 1");
  if (!(shuffleSlowdown >= 1 && shuffleSlowdown <= 2)) b.Fail("shuffleSlowdown", "must be a number from 1 to 2");
  b.BindOwn(animator);
  // Both states are played by name later, so a missing one is reported at binding.
  for (const char* state : {kSearchState, kFoundState})
    if (!animator->HasState(state)) b.Fail("animator", std::string("needs a state named \"") + state + "\"");
}

void UIChangeEnemyOnline::UpdateInformation() {
  ControlUI::UpdateInformation();
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
  // A refresh during the wait starts the full search over; without the stop, both routines would
  // reach StartOnline.
  StopRoutine(changeEnemy_);
  changeEnemy_ = StartRoutine(ChangeEnemy());

  GameManager& profile = *GameManager::ins;
  engine::Random& random = scene().RequireService<engine::Random>();
  GameController& match = *GameController::ins;
  // The character is drawn before the name from the same stream, so swapping the two draws changes
  // whom a seed meets.
  match.onlineEnemyId = random.RangeInt(0, static_cast<int>(profile.characterData.characterData.size()));
  ShowPortrait(*playerImage, match.onlineEnemyId);
  ShowPortrait(*enemyImage, profile.UsedCharacter());
  playerNameTxt->SetText(profile.Name());
  const auto& names = profile.playerNameData.playerNames;
  // An empty name list leaves the label as it is and takes no draw from the stream.
  if (!names.empty()) enemyNameTxt->SetText(names[static_cast<size_t>(random.RangeInt(0, static_cast<int>(names.size())))]);

  animator->Play(kSearchState, 0, 0.f);
  // Started after the draw, because ShuffleFaces reads onlineEnemyId as the face to end on.
  StopRoutine(shuffle_);
  shuffle_ = StartRoutine(ShuffleFaces());
}

engine::Routine UIChangeEnemyOnline::ChangeEnemy() {
  co_await engine::WaitSeconds(kSearchSeconds);
  // Nothing suspends after the wait, so the switch of frames and the start of the match happen in
  // one go.
  UI::ins->ChangeField(UIField::Ingame);
  UI::ins->ingame->ChangeField(IngameField::Online);
  GameController::ins->StartOnline();
}

// The faces before the drawn one come in catalog order, so the search draws nothing from the
// play stream: a seeded match plays the same whatever the shuffle shows.
engine::Routine UIChangeEnemyOnline::ShuffleFaces() {
  const int count = static_cast<int>(GameManager::ins->characterData.characterData.size());
  const int drawn = GameController::ins->onlineEnemyId;
  double wait = shuffleFirstSeconds;
  // With one character there is nothing to shuffle, and with none the remainder below would divide
  // by zero.
  for (int step = 0; step < shuffleFaces && count > 1; ++step) {
    // The remainder keeps the sign of a negative dividend, hence the added count. With 8
    // characters, 10 faces and 3 drawn, step 0 gives -7, then 1; step 9 gives 2, the face just
    // before the drawn one.
    const int face = ((drawn - shuffleFaces + step) % count + count) % count;
    ShowPortrait(*playerImage, face);
    co_await engine::WaitSeconds(wait);
    wait *= shuffleSlowdown;
  }
  // With shuffleFaces at 0 the search comes straight here.
  ShowPortrait(*playerImage, drawn);
  animator->Play(kFoundState, 0, 0.f);
}
