#pragma once
#include <string>

namespace engine {

// A loaded sound, named after its file without the extension ("click" for click.wav, and
// "music_main_menu" for the streamed music_main_menu.ogg).
// A clip whose file was missing or unreadable is silent: it plays nothing and lasts 0 s.
// Owned by the AudioClipCache; everything else refers to it by pointer.
class AudioClip {
 public:
  AudioClip(std::string name, double seconds, int backendId)
      : name_(std::move(name)), seconds_(seconds), backendId_(backendId) {}
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  static constexpr int kSilent = -1;

  const std::string& name() const { return name_; }
  double length() const { return seconds_; }
  bool silent() const { return backendId_ == kSilent; }
  // The backend's own reference to the decoded samples.
  int backendId() const { return backendId_; }

 private:
  std::string name_;
  double seconds_;
  int backendId_;
};

}  // namespace engine
