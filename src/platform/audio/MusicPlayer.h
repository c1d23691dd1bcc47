#pragma once
#include "platform/audio/Voice.h"
#include "platform/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays one clip on the game's single music stream. Starting another player's music takes the
// stream over; this one then reads as not playing. Disabling or destroying it stops its music.
class MusicPlayer : public Component {
 public:
  const AudioClip* clip() const { return clip_; }
  // Takes effect at the next Play.
  void SetClip(const AudioClip* clip) { clip_ = clip; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Also changes the music already playing from this player.
  void SetVolume(float volume);

  // From the beginning of the clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // False while paused, after a clip played once has ended, and once another player took over.
  bool isPlaying() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  AudioSystem* audio() const;

  const AudioClip* clip_ = nullptr;
  bool loop_ = true;
  float volume_ = 1;
  Voice voice_;
};

}  // namespace engine
