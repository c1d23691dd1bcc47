#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSettings.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Real sound on SDL_mixer: effects on mixer channels, music on the mixer's music stream.
class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the audio device; empty, with a message on stderr, when there is none.
  static std::unique_ptr<MixerAudioBackend> Open(const AudioSettings& settings);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
  const std::string& driver() const { return driver_; }

  int Prepare(std::string_view name, std::string_view wavBytes) override;
  int PrepareStream(std::string_view name, const std::filesystem::path& file) override;
  int Start(const AudioClip& clip, const VoiceSettings& voice) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void SetVolume(int channel, float volume) override;
  ChannelState State(int channel) const override;

  void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void SetMusicVolume(float volume) override;
  ChannelState MusicState() const override;

 private:
  MixerAudioBackend() = default;
  Mix_Chunk* ChunkOf(int clipId);
  Mix_Music* MusicOf(int clipId);

  struct Sound {
    std::string name;
    std::string bytes;             // a clip in memory: kept, the music stream reads from them while it plays
    std::filesystem::path stream;  // a streamed clip: its file, opened when it first plays as music
    Mix_Chunk* chunk = nullptr;    // a streamed clip's only once it plays on a channel
    Mix_Music* music = nullptr;    // made the first time the clip is played as music
    bool chunkTried = false;
  };
  std::deque<Sound> sounds_;  // stable addresses: music streams read their bytes in place
  std::string driver_;
  int channels_ = 0;
};

}  // namespace engine
