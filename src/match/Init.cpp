/*
 * Runs four start-ups in sequence on waking; every handle must already be wired.
 */
#include "match/Init.h"

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"

void Init::Awake() {
  gameManager->OnStart();
  gameController->OnStart();
  audioManager->OnStart();
  ui->OnStart();
}
