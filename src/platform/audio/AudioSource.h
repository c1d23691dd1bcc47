#pragma once
#include <vector>

#include "platform/audio/Voice.h"
#include "platform/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// A sound player on an object: its own clip (looping or once) plus any number of one-shots.
// Cheap to keep and reuse; silent when the scene has no AudioSystem.
// Disabling or destroying it stops whatever it plays.
class AudioSource : public Component {
 public:
  const AudioClip* clip() const { return clip_; }
  // Takes effect at the next Play.
  void SetClip(const AudioClip* clip) { clip_ = clip; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Also changes the sound already playing as this source's own clip.
  void SetVolume(float volume);

  // Starts the clip from the beginning as the source's own, replacing the previous start.
  void Play();
  // Plays the clip once at volume × volumeScale, over whatever else the source plays.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  // True while the own clip or one of the one-shots still sounds (paused is not playing).
  bool isPlaying() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  AudioSystem* audio() const;
  void ForgetEnded();

  const AudioClip* clip_ = nullptr;
  bool loop_ = false;
  float volume_ = 1;
  Voice own_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
