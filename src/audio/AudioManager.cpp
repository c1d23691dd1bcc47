/*
 * Plays effects through a small pool of players and music through a single one, both only while
 * isMusicOn is set. OnStart publishes the manager in `ins` and settles the two switches from the
 * saved values. An effect asked for by type takes its row from GetClip, passes DueNow, and reaches
 * the clip overload, which borrows a player from GetAudio. The sound switch is tested when a sound
 * starts, so turning it off leaves running sounds to StopMusic and StopAudio.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <cassert>
#include <iostream>

#include "persistence/EncryptHelper.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/PreferenceStore.h"
#include "platform/io/SaveBatch.h"
#include "profile/SavedValues.h"

engine::Handle<AudioManager> AudioManager::ins;

namespace {

// Queued in the frame's save batch, which reports a file it cannot write. What can fail here
// is finding the data folder: the switch lasts for this run; the game goes on.
void StoreSwitch(engine::SaveBatch& saves, const char* key, bool on) {
  try {
    EncryptHelper::SaveInt(saves, key, on ? 0 : 1);
  } catch (const std::exception& e) {
    std::cerr << "audio: cannot save \"" << key << "\" (" << e.what() << ")\n";
  }
}

}  // namespace

void AudioManager::SetIsMusicOn(bool value) {
  isMusicOn = value;
  StoreSwitch(scene().RequireService<engine::SaveBatch>(), music_key, value);
}

void AudioManager::SetIsVibrationOn(bool value) {
  isVibrationOn = value;
  StoreSwitch(scene().RequireService<engine::SaveBatch>(), vibration_key, value);
}

void AudioManager::OnStart() {
  ins = engine::Handle<AudioManager>(*this);
  audioSources.clear();
  musicType = BgMusicType::None;
  FirstTimePlay();
}

void AudioManager::FirstTimePlay() {
  engine::PreferenceStore& preferences = scene().RequireService<engine::PreferenceStore>();
  // Lost preferences must not switch a player's sound back on.
  static constexpr const char* switchKeys[] = {music_key, vibration_key};
  if (!SavedValues::Returning(preferences, key, switchKeys)) {
    preferences.SetInt(key, 0);
    SetIsMusicOn(true);
    SetIsVibrationOn(true);
    return;
  }
  // A reloaded scene starts a fresh manager at the end of a frame, before that frame's saves are
  // written: they go to disk first, so the switches read back are the latest.
  scene().RequireService<engine::SaveBatch>().Flush();
  SavedValues saved("audio");
  // Any stored number but 0 reads as off, not just 1. A value that was read goes straight into the
  // field, since the setter would only queue the same switch for saving again.
  if (auto stored = saved.Read(vibration_key, [] { return EncryptHelper::LoadInt(vibration_key); }))
    isVibrationOn = *stored == 0;
  else
    SetIsVibrationOn(true);
  if (auto stored = saved.Read(music_key, [] { return EncryptHelper::LoadInt(music_key); }))
    isMusicOn = *stored == 0;
  else
    SetIsMusicOn(true);
}

engine::AudioSource* AudioManager::GetAudio() {
  for (const auto& source : audioSources)
    if (source && !source->isPlaying()) return source.get();
  // With a limit of 3, a fourth effect during three busy players is dropped; none of the three is
  // cut short.
  if (int(audioSources.size()) >= maxAudioSource) return nullptr;
  engine::AudioSource& created = object().AddComponent<engine::AudioSource>();
  // The list holds handles to components that belong to the object, so each use tests them for
  // null first.
  audioSources.emplace_back(created);
  return &created;
}

void AudioManager::PlayAudioClip(const engine::AudioClip* clip, float volume, bool isLoop) {
  if (!isMusicOn || !clip) return;
  engine::AudioSource* source = GetAudio();
  if (!source) return;
  source->SetVolume(volume);
  source->SetLoop(isLoop);
  // Set for one-shots too, although PlayOneShot receives the clip itself: StopAudio(ClipType)
  // finds its players by comparing source->clip().
  source->SetClip(clip);
  if (isLoop) source->Play();
  else source->PlayOneShot(*clip);
}

void AudioManager::PlayAudioClip(ClipType type, bool isLoop) {
  const ClipInfor& info = GetClip(type);
  // DueNow notes the time before a player is looked for, so a play dropped because all are busy
  // still uses up the interval.
  if (DueNow(info)) PlayAudioClip(info.clip, info.volume, isLoop);
}

void AudioManager::PlayAudioClip(ClipType type, float loudness) {
  const ClipInfor& info = GetClip(type);
  if (DueNow(info)) PlayAudioClip(info.clip, info.volume * std::clamp(loudness, 0.0f, 1.0f), false);
}

bool AudioManager::DueNow(const ClipInfor& info) {
  // With sound off no time is noted, so a silent attempt cannot hold back the first play after
  // switching on.
  if (info.every <= 0 || !isMusicOn) return true;
  const double now = scene().clock().realtime();
  const auto last = lastPlayed_.find(info.type);
  // With every = 0.2 and a last play at 10.0, a call at 10.1 is refused and one at 10.25 passes. A
  // refusal leaves the noted time alone, so a steady stream of calls still sounds at intervals.
  if (last != lastPlayed_.end() && now - last->second < info.every) return false;
  lastPlayed_[info.type] = now;
  return true;
}

const ClipInfor& AudioManager::GetClip(ClipType type) const {
  assert(!listClip.empty() && "the effect table needs at least one row");
  for (const ClipInfor& info : listClip)
    if (info.type == type) return info;
  return listClip.front();
}

void AudioManager::PlayMusic(BgMusicType type, bool loop) {
  if (!isMusicOn) return;
  const size_t row = size_t(type);
  // None converts to 6, past the end of a six-row table: the assert stops a debug build, and the
  // bounds test below covers builds without asserts.
  assert(row < listMusic.size() && listMusic[row].type == type && "the music table follows BgMusicType");
  if (!musicAudio || row >= listMusic.size()) return;
  musicType = type;
  musicAudio->SetClip(listMusic[row].clip);
  musicAudio->SetLoop(loop);
  musicAudio->SetVolume(listMusic[row].volumn);
  musicAudio->Play();
}

void AudioManager::StopMusic() {
  if (musicAudio) musicAudio->Pause();
}

void AudioManager::StopAudio() {
  for (const auto& source : audioSources)
    if (source) source->Stop();
}

void AudioManager::StopAudio(ClipType type) {
  // Players are matched by clip, so types that share a clip stop together, and a type without a
  // row stops the first row's clip.
  const engine::AudioClip* clip = GetClip(type).clip;
  for (const auto& source : audioSources)
    if (source && source->clip() == clip) source->Stop();
}
