/*
 * Plays out the shared ending of a match, from the pause on its last moment to the result screen.
 */
#include "match/MatchEnd.h"

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"

engine::Routine EndMatch(GameController& match, MatchEnd end) {
  // Real time is needed because a frozen match has a time scale of 0.
  co_await engine::WaitRealtime(end.realSeconds);
  // end is captured by value: the routine finishes here, and its own copy may be gone before the
  // interstitial closes.
  match.scene().RequireService<engine::AdService>().ShowInterstitial([&match, end] {
    match.scene().RequireService<engine::AdService>().ShowBanner();
    AudioManager::ins->PlayAudioClip(end.sound, false);
    match.ClearPlayer();
    if (end.unfreeze) engine::Time::SetTimeScale(1);
    end.showResult();
    AudioManager::ins->StopMusic();
  });
}
