/*
 * Handles the pause screen's buttons. The sound and vibration settings live in AudioManager, and
 * this screen keeps no copy: each toggle writes the setting, then calls UpdateInformation to pick
 * the faces from it again. Closing is left to the match controller's Continue, and Home ends the
 * match for the main menu.
 */
#include "ui/hud/UIPause.h"

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"

void UIPause::Bind(engine::ui::NodeBinder& b) {
  b.Bind(closeBtn, "closeBtn");
  b.Bind(rateBtn, "rateBtn");
  b.Bind(soundBtn, "soundBtn");
  b.Bind(vibrationBtn, "vibrationBtn");
  b.Bind(shareBtn, "shareBtn");
  b.Bind(homeBtn, "homeBtn");
  b.Bind(soundOff, "soundOff");
  b.Bind(soundOn, "soundOn");
  b.Bind(vibrationOff, "vibrationOff");
  b.Bind(vibrationOn, "vibrationOn");
}

void UIPause::Awake() {
  soundBtn->onClick.AddListener(*this, [this] { ChangeSound(); });
  vibrationBtn->onClick.AddListener(*this, [this] { ChangeVibration(); });
  closeBtn->onClick.AddListener(*this, [] { GameController::ins->Continue(); });
  rateBtn->onClick.AddListener(*this, [this] { scene().RequireService<engine::AdService>().OpenRatingPage(); });
  shareBtn->onClick.AddListener(*this, [this] { scene().RequireService<engine::AdService>().ShareApp(); });
  homeBtn->onClick.AddListener(*this, [this] { Home(); });
}

void UIPause::UpdateInformation() {
  ControlUI::UpdateInformation();
  soundBtn->SetFace(AudioManager::ins->IsMusicOn() ? soundOn : soundOff);
  vibrationBtn->SetFace(AudioManager::ins->IsVibrationOn() ? vibrationOn : vibrationOff);
}

void UIPause::ChangeSound() {
  AudioManager& audio = *AudioManager::ins;
  audio.SetIsMusicOn(!audio.IsMusicOn());
  // Reads the setting just written: turned on, the match track starts; turned off, both the music
  // and the sound clips stop.
  if (audio.IsMusicOn()) {
    audio.PlayMusic(BgMusicType::Ingame, true);
  } else {
    audio.StopMusic();
    audio.StopAudio();
  }
  UpdateInformation();
}

void UIPause::ChangeVibration() {
  AudioManager::ins->SetIsVibrationOn(!AudioManager::ins->IsVibrationOn());
  UpdateInformation();
}

void UIPause::Home() {
  GameController& match = *GameController::ins;
  // Leaving gives up the run of these two modes, whose progress goes back to 0; other modes have
  // nothing reset here.
  if (match.gameMode == GameMode::OneForAll) GameManager::ins->SetOneForAllFloor(0);
  if (match.gameMode == GameMode::Rumble) GameManager::ins->SetRumbleMap(0);
  match.StopCountTimeOneForAll();
  // The time scale is global, so a value left by the pause would carry over into the menu.
  engine::Time::SetTimeScale(1);
  UI::ins->ChangeField(UIField::MainMenu);
  match.ClearPlayer();
}
