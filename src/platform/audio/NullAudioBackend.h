#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioEvent.h"

namespace engine {

class Clock;

// Plays nothing and records the requests. A clip "sounds" for its length on the clock's
// real time (paused time not counted), so a test sees it end by running frames. It reads no
// sound file: streamed clips are never opened. Without `recording` it keeps no record (the
// silence of a window without a sound device, which may run for hours).
class NullAudioBackend : public AudioBackend {
 public:
  // The record keeps the latest requests: at least this many (once as many came), at most
  // twice as many. A headless game runs for hours (a simulation of 100,000 rallies) on flat
  // memory, and a test still sees far more than it looks at.
  static constexpr size_t kKeptEvents = 4096;

  explicit NullAudioBackend(const Clock& clock, int channels = 16, bool recording = true);

  // In the order received, the oldest first.
  const std::vector<AudioEvent>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }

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
  struct Track {
    bool active = false;
    std::string clip;
    double length = 0;
    bool loop = false;
    bool paused = false;
    double playedBeforeResume = 0;
    double resumedAt = 0;
  };
  Track Begin(const AudioClip& clip, bool loop) const;
  ChannelState StateOf(const Track& track) const;
  void PauseTrack(Track& track) const;
  void ResumeTrack(Track& track) const;
  void Record(AudioEvent event);
  void Record(AudioEvent::Kind kind, const Track& track, float volume = 1);
  void Keep(AudioEvent event);

  const Clock& clock_;
  std::vector<Track> channels_;
  Track music_;
  int nextId_ = 0;
  bool recording_;
  std::vector<AudioEvent> events_;
};

}  // namespace engine
