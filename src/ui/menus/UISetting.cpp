/*
 * Switches sound and vibration and passes sharing and rating to the ad service. The switches keep
 * no state of their own: AudioManager holds it, and the button faces are drawn from it after a
 * click and on each refresh.
 */
#include "ui/menus/UISetting.h"

#include "audio/AudioManager.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"

void UISetting::Bind(engine::ui::NodeBinder& b) {
  b.Bind(soundBtn, "soundBtn");
  b.Bind(vibrationBtn, "vibrationBtn");
  b.Bind(shareBtn, "shareBtn");
  b.Bind(rateBtn, "rateBtn");
  b.Bind(soundOn, "soundOn");
  b.Bind(soundOff, "soundOff");
  b.Bind(vibrationOn, "vibrationOn");
  b.Bind(vibrationOff, "vibrationOff");
}

void UISetting::Awake() {
  soundBtn->onClick.AddListener(*this, [this] { Sound(); });
  vibrationBtn->onClick.AddListener(*this, [this] { Vibration(); });
  shareBtn->onClick.AddListener(*this, [this] { Share(); });
  rateBtn->onClick.AddListener(*this, [this] { Rate(); });
}

void UISetting::Sound() {
  AudioManager& audio = *AudioManager::ins;
  // Flipped first, so the face and the branch below read the new setting.
  audio.SetIsMusicOn(!audio.IsMusicOn());
  soundBtn->SetFace(audio.IsMusicOn() ? soundOn : soundOff);
  if (audio.IsMusicOn()) {
    audio.PlayMusic(BgMusicType::MainMenu, true);
  } else {
    // Music and other sounds are stopped by separate calls, so both are needed for silence.
    audio.StopMusic();
    audio.StopAudio();
  }
}

void UISetting::Vibration() {
  AudioManager& audio = *AudioManager::ins;
  audio.SetIsVibrationOn(!audio.IsVibrationOn());
  vibrationBtn->SetFace(audio.IsVibrationOn() ? vibrationOn : vibrationOff);
}

void UISetting::Share() { scene().RequireService<engine::AdService>().ShareApp(); }
void UISetting::Rate() { scene().RequireService<engine::AdService>().OpenRatingPage(); }

void UISetting::UpdateInformation() {
  ControlUI::UpdateInformation();
  // The settings may have changed since the last showing, so the faces are read again here.
  soundBtn->SetFace(AudioManager::ins->IsMusicOn() ? soundOn : soundOff);
  vibrationBtn->SetFace(AudioManager::ins->IsVibrationOn() ? vibrationOn : vibrationOff);
}
