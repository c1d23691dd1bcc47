/*
 * Simulates playback by arithmetic on the clock. Start and PlayMusic fill a Track through Begin,
 * and StateOf later works out from its times whether it still sounds, so nothing has to tick or
 * tidy up when a clip ends. Accepted requests also go through Record, which drops them when
 * recording is off.
 */
#include "platform/audio/NullAudioBackend.h"

#include <cassert>

#include "platform/audio/AudioClip.h"
#include "platform/time/Clock.h"

namespace engine {

NullAudioBackend::NullAudioBackend(const Clock& clock, int channels, bool recording)
    : clock_(clock), channels_(channels), recording_(recording) {
  assert(channels > 0);
}

int NullAudioBackend::Prepare(std::string_view, std::string_view) { return nextId_++; }
int NullAudioBackend::PrepareStream(std::string_view, const std::filesystem::path&) { return nextId_++; }

NullAudioBackend::Track NullAudioBackend::Begin(const AudioClip& clip, bool loop) const {
  Track t;
  t.active = true;
  t.clip = clip.name();
  t.length = clip.length();
  // A clip of length 0 is never looped: StateOf reports a loop as playing until it is stopped, so
  // it would hold its channel for good. Unlooped, it reads as Free at once.
  t.loop = loop && clip.length() > 0;
  t.resumedAt = clock_.realtime();
  return t;
}

ChannelState NullAudioBackend::StateOf(const Track& t) const {
  if (!t.active) return ChannelState::Free;
  if (t.paused) return ChannelState::Paused;
  // A 3 s clip paused after 2 s and resumed at clock time 10 has played 2 + 1.5 = 3.5 s at 11.5,
  // so it reads as Free.
  const double played = t.playedBeforeResume + (clock_.realtime() - t.resumedAt);
  if (!t.loop && played >= t.length) return ChannelState::Free;
  return ChannelState::Playing;
}

void NullAudioBackend::PauseTrack(Track& t) const {
  // A clip that has run out reads as Free here, so a late pause cannot freeze it as Paused and
  // keep its channel taken.
  if (StateOf(t) != ChannelState::Playing) return;
  t.playedBeforeResume += clock_.realtime() - t.resumedAt;
  t.paused = true;
}

void NullAudioBackend::ResumeTrack(Track& t) const {
  if (StateOf(t) != ChannelState::Paused) return;
  t.paused = false;
  t.resumedAt = clock_.realtime();
}

void NullAudioBackend::Record(AudioEvent event) {
  if (recording_) Keep(std::move(event));
}

void NullAudioBackend::Record(AudioEvent::Kind kind, const Track& track, float volume) {
  Record(AudioEvent{kind, track.clip, track.loop, volume, false});
}

// The older half goes at once when the record is full: each request costs the same on average.
void NullAudioBackend::Keep(AudioEvent event) {
  // With 8192 events held, the oldest 4096 go and the new one makes 4097.
  if (events_.size() >= 2 * kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents);
  events_.push_back(std::move(event));
}

int NullAudioBackend::Start(const AudioClip& clip, const VoiceSettings& voice) {
  for (size_t i = 0; i < channels_.size(); ++i) {
    // Channels whose clip has ended count as Free too, so they are reused without a Stop.
    if (StateOf(channels_[i]) != ChannelState::Free) continue;
    channels_[i] = Begin(clip, voice.loop);
    // The loop flag comes from the request, since Begin may have cleared the track's own.
    Record(AudioEvent{AudioEvent::Kind::Play, clip.name(), voice.loop, voice.volume, voice.oneShot});
    return int(i);
  }
  return -1;
}

void NullAudioBackend::Stop(int channel) {
  // at() throws for a channel out of range, including the -1 that Start returns when all are
  // taken.
  Track& t = channels_.at(channel);
  Record(AudioEvent::Kind::Stop, t);
  t.active = false;
}

void NullAudioBackend::Pause(int channel) {
  Record(AudioEvent::Kind::Pause, channels_.at(channel));
  PauseTrack(channels_.at(channel));
}

void NullAudioBackend::Resume(int channel) {
  Record(AudioEvent::Kind::Resume, channels_.at(channel));
  ResumeTrack(channels_.at(channel));
}

void NullAudioBackend::SetVolume(int channel, float volume) {
  Record(AudioEvent::Kind::Volume, channels_.at(channel), volume);
}

ChannelState NullAudioBackend::State(int channel) const { return StateOf(channels_.at(channel)); }

void NullAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
  // Overwrites the current track, so music cut off this way leaves no MusicStop event.
  music_ = Begin(clip, loop);
  Record(AudioEvent::Kind::MusicPlay, music_, volume);
}

void NullAudioBackend::StopMusic() {
  Record(AudioEvent::Kind::MusicStop, music_);
  music_.active = false;
}

void NullAudioBackend::PauseMusic() {
  Record(AudioEvent::Kind::MusicPause, music_);
  PauseTrack(music_);
}

void NullAudioBackend::ResumeMusic() {
  Record(AudioEvent::Kind::MusicResume, music_);
  ResumeTrack(music_);
}

void NullAudioBackend::SetMusicVolume(float volume) { Record(AudioEvent::Kind::MusicVolume, music_, volume); }

ChannelState NullAudioBackend::MusicState() const { return StateOf(music_); }

}  // namespace engine
