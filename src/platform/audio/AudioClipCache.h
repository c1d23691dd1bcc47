#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioBackend;

// Clips by name, each loaded once from "<directory>/<name>.wav". A file that is missing,
// unreadable or not a PCM WAV prints one line on stderr naming it and gives a silent clip.
class AudioClipCache {
 public:
  AudioClipCache(AudioBackend& backend, std::filesystem::path directory);
  AudioClipCache(const AudioClipCache&) = delete;
  AudioClipCache& operator=(const AudioClipCache&) = delete;

  const AudioClip& Get(std::string_view name);
  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::unique_ptr<AudioClip> Load(const std::string& name);

  AudioBackend& backend_;
  std::filesystem::path directory_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace engine
