/*
 * Passes each request to the scene's AudioSystem, looked up afresh on every call, together with
 * the Voice kept from the last Play; when the scene has no such service, nothing sounds and
 * isPlaying is false.
 */
#include "platform/audio/MusicPlayer.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"

namespace engine {

AudioSystem* MusicPlayer::audio() const { return scene().GetService<AudioSystem>(); }

void MusicPlayer::SetVolume(float volume) {
  volume_ = volume;
  if (AudioSystem* a = audio()) a->SetVolume(voice_, volume);
}

void MusicPlayer::Play() {
  AudioSystem* a = audio();
  // Returning here leaves voice_ untouched, so music this player started earlier can still be
  // stopped or paused.
  if (!a || !clip_) return;
  voice_ = a->StartMusic(*clip_, loop_, volume_);
}

void MusicPlayer::Stop() {
  if (AudioSystem* a = audio()) a->Stop(voice_);
  voice_ = Voice{};
}

void MusicPlayer::Pause() {
  if (AudioSystem* a = audio()) a->Pause(voice_);
}

void MusicPlayer::UnPause() {
  if (AudioSystem* a = audio()) a->Resume(voice_);
}

bool MusicPlayer::isPlaying() const {
  const AudioSystem* a = audio();
  return a && a->State(voice_) == ChannelState::Playing;
}

}  // namespace engine
