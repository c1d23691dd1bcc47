#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

class AudioClip;

enum class ChannelState { Free, Playing, Paused };

// How one clip is started on a channel.
struct VoiceSettings {
  bool loop = false;
  float volume = 1;       // 0 to 1
  bool oneShot = false;   // started by PlayOneShot (kept for the record; mixing is the same)
};

// What lies below AudioSystem: a mixer of numbered channels plus one music stream.
// Channel numbers are reused; AudioSystem tells the uses of one channel apart.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Decodes the WAV bytes of a clip about to be named `name`, kept in memory;
  // AudioClip::kSilent if it cannot.
  virtual int Prepare(std::string_view name, std::string_view wavBytes) = 0;
  // A clip streamed from its compressed file when it plays as music: nothing is read now.
  virtual int PrepareStream(std::string_view name, const std::filesystem::path& file) = 0;

  // A free channel playing the clip, or -1 when every channel is busy.
  virtual int Start(const AudioClip& clip, const VoiceSettings& voice) = 0;
  virtual void Stop(int channel) = 0;
  virtual void Pause(int channel) = 0;
  virtual void Resume(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual ChannelState State(int channel) const = 0;

  virtual void PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual ChannelState MusicState() const = 0;
};

}  // namespace engine
