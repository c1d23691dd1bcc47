/*
 * Hands out voices for sounds started on the backend and passes later requests on only while the
 * voice still owns its channel. Channels are reused, so each start raises a serial number for its
 * channel and the voice carries a copy; a voice with an older number is treated as ended. The
 * music stream works the same way with a serial of its own. All control calls go through State, so
 * holders of old voices need not know that their sound has gone.
 */
#include "platform/audio/AudioSystem.h"

#include <cassert>
#include <cstdio>

#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Scene.h"

namespace engine {

// The member order in the class matters: clips_ refers to the backend, so backend_ is declared
// before it, made first and destroyed last.
AudioSystem::AudioSystem(Scene& scene, std::unique_ptr<AudioBackend> backend, AudioSettings settings)
    : scene_(scene), settings_(std::move(settings)), backend_(std::move(backend)),
      clips_(*backend_, settings_.clipDirectory) {
  assert(backend_);
  scene_.SetService<AudioSystem>(this);
}

AudioSystem::~AudioSystem() {
  // Leaves the service alone if another AudioSystem has registered since.
  if (scene_.GetService<AudioSystem>() == this) scene_.SetService<AudioSystem>(nullptr);
}

std::unique_ptr<AudioSystem> AudioSystem::CreateMixer(Scene& scene, AudioSettings settings) {
  // Open must not take the settings over, as they are needed again both here and in the silent
  // fallback below.
  if (auto mixer = MixerAudioBackend::Open(settings))
    return std::make_unique<AudioSystem>(scene, std::move(mixer), std::move(settings));
  auto silence = std::make_unique<NullAudioBackend>(scene.clock(), settings.channels, false);
  return std::make_unique<AudioSystem>(scene, std::move(silence), std::move(settings));
}

std::unique_ptr<AudioSystem> AudioSystem::CreateRecorder(Scene& scene, AudioSettings settings) {
  auto recorder = std::make_unique<NullAudioBackend>(scene.clock(), settings.channels);
  return std::make_unique<AudioSystem>(scene, std::move(recorder), std::move(settings));
}

NullAudioBackend* AudioSystem::recorder() const { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

// The list grows when a channel is first used, so the backend need not say how many it has.
// Growing can move the numbers, so the reference is for use at once.
uint32_t& AudioSystem::SerialOf(int channel) {
  if (channel == Voice::kMusic) return musicSerial_;
  assert(channel >= 0);
  if (size_t(channel) >= serials_.size()) serials_.resize(size_t(channel) + 1, 0);
  return serials_[size_t(channel)];
}

// If channel 3 was started twice its serial is 2: a voice with channel 3 and serial 1 is out of
// date, and stopping it must not touch the newer sound.
bool AudioSystem::Current(const Voice& v) const {
  if (v.channel == Voice::kMusic) return v.serial == musicSerial_;
  return v.channel >= 0 && size_t(v.channel) < serials_.size() && serials_[size_t(v.channel)] == v.serial;
}

Voice AudioSystem::Start(const AudioClip& clip, const VoiceSettings& how) {
  const int channel = backend_->Start(clip, how);
  // No serial is raised here, so a failed start leaves the existing voices valid.
  if (channel < 0) return Voice{};
  return Voice{channel, ++SerialOf(channel)};
}

Voice AudioSystem::StartMusic(const AudioClip& clip, bool loop, float volume) {
  backend_->PlayMusic(clip, loop, volume);
  // Raising the serial is what takes the stream from its former holder, whose voice now reads as
  // Free.
  return Voice{Voice::kMusic, ++musicSerial_};
}

ChannelState AudioSystem::State(const Voice& v) const {
  // The serial only tells whose channel it is; whether the sound has finished by itself is for the
  // backend to say.
  if (!Current(v)) return ChannelState::Free;
  return v.channel == Voice::kMusic ? backend_->MusicState() : backend_->State(v.channel);
}

void AudioSystem::Stop(const Voice& v) {
  if (State(v) == ChannelState::Free) return;
  if (v.channel == Voice::kMusic) backend_->StopMusic();
  else backend_->Stop(v.channel);
}

void AudioSystem::Pause(const Voice& v) {
  // Pausing needs a playing voice and resuming a paused one, so repeating either call sends
  // nothing more to the backend.
  if (State(v) != ChannelState::Playing) return;
  if (v.channel == Voice::kMusic) backend_->PauseMusic();
  else backend_->Pause(v.channel);
}

void AudioSystem::Resume(const Voice& v) {
  if (State(v) != ChannelState::Paused) return;
  if (v.channel == Voice::kMusic) backend_->ResumeMusic();
  else backend_->Resume(v.channel);
}

void AudioSystem::SetVolume(const Voice& v, float volume) {
  if (State(v) == ChannelState::Free) return;
  if (v.channel == Voice::kMusic) backend_->SetMusicVolume(volume);
  else backend_->SetVolume(v.channel, volume);
}

}  // namespace engine
