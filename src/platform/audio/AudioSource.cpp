/*
 * Plays sounds for one object by asking the scene's AudioSystem for voices and keeping them: one
 * for the source's own clip, a list for the one-shots. Stopping and pausing act on both. Voices
 * that have ended may stay in the list for a while, since AudioSystem ignores requests for them.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"

namespace engine {

AudioSystem* AudioSource::audio() const { return scene().GetService<AudioSystem>(); }

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  // One-shots already sounding keep the volume they started with.
  if (AudioSystem* a = audio()) a->SetVolume(own_, volume);
}

void AudioSource::ForgetEnded() {
  AudioSystem* a = audio();
  // Paused one-shots are kept, as UnPause needs them. Pruning before each new one-shot keeps the
  // list from growing without end.
  std::erase_if(oneShots_, [&](const Voice& v) { return !a || a->State(v) == ChannelState::Free; });
}

void AudioSource::Play() {
  AudioSystem* a = audio();
  if (!a) return;
  // Stopping first lets the old channel be used again for this start, even when all the others are
  // busy.
  a->Stop(own_);
  own_ = clip_ ? a->Start(*clip_, VoiceSettings{loop_, volume_, false}) : Voice{};
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  AudioSystem* a = audio();
  if (!a) return;
  ForgetEnded();
  // The scale multiplies the source's volume: 0.5 with a scale of 0.5 starts at 0.25.
  const Voice v = a->Start(clip, VoiceSettings{false, volume_ * volumeScale, true});
  if (!v.empty()) oneShots_.push_back(v);
}

void AudioSource::Stop() {
  if (AudioSystem* a = audio()) {
    a->Stop(own_);
    for (const Voice& v : oneShots_) a->Stop(v);
  }
  own_ = Voice{};
  oneShots_.clear();
}

void AudioSource::Pause() {
  AudioSystem* a = audio();
  if (!a) return;
  a->Pause(own_);
  for (const Voice& v : oneShots_) a->Pause(v);
}

void AudioSource::UnPause() {
  AudioSystem* a = audio();
  if (!a) return;
  a->Resume(own_);
  for (const Voice& v : oneShots_) a->Resume(v);
}

bool AudioSource::isPlaying() const {
  const AudioSystem* a = audio();
  if (!a) return false;
  auto playing = [&](const Voice& v) { return a->State(v) == ChannelState::Playing; };
  return playing(own_) || std::any_of(oneShots_.begin(), oneShots_.end(), playing);
}

}  // namespace engine
