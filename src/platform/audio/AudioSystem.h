#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/Voice.h"
#include "platform/core/FrameSystem.h"

namespace engine {

class NullAudioBackend;
class Scene;

// The sound service: clips by name and the voices AudioSource and MusicPlayer start.
// One per app, owned by the scene (Scene::AddSystem) so it outlives every player; it registers
// itself as the scene's AudioSystem service and leaves when destroyed, after which players are silent.
class AudioSystem : public FrameSystem {
 public:
  AudioSystem(Scene& scene, std::unique_ptr<AudioBackend> backend, AudioSettings settings);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // SDL_mixer; without a sound device, silence that keeps the voices' timing and no record.
  static std::unique_ptr<AudioSystem> CreateMixer(Scene& scene, AudioSettings settings);
  // Plays nothing and records every request, timed on the scene's real-time clock.
  static std::unique_ptr<AudioSystem> CreateRecorder(Scene& scene, AudioSettings settings);

  // The backend that plays nothing (the recorder, or a window's silence), or nullptr when
  // sound goes to a device.
  NullAudioBackend* recorder() const;
  const AudioSettings& settings() const { return settings_; }

  const AudioClip& Clip(std::string_view name) { return clips_.Get(name); }

  // An empty voice when every channel is busy.
  Voice Start(const AudioClip& clip, const VoiceSettings& how);
  // Takes the one music stream from whoever had it.
  Voice StartMusic(const AudioClip& clip, bool loop, float volume);
  // These do nothing for a voice that has ended.
  void Stop(const Voice& voice);
  void Pause(const Voice& voice);
  void Resume(const Voice& voice);
  void SetVolume(const Voice& voice, float volume);
  ChannelState State(const Voice& voice) const;

 private:
  uint32_t& SerialOf(int channel);
  bool Current(const Voice& voice) const;

  Scene& scene_;
  AudioSettings settings_;
  std::unique_ptr<AudioBackend> backend_;
  AudioClipCache clips_;
  std::vector<uint32_t> serials_;  // per channel: how many starts it has had
  uint32_t musicSerial_ = 0;
};

}  // namespace engine
