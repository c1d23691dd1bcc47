#include "match/Init.h"

#include "audio/AudioManager.h"
#include "profile/GameManager.h"

void Init::Awake() {
  if (GameManager* profile = gameManager.get()) profile->OnStart();
  if (AudioManager* audio = audioManager.get()) audio->OnStart();
}
