#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioBackend;

// Clips by name, each loaded once: "<directory>/<name>.ogg" (Ogg Vorbis, the music) is
// streamed from its file and only its first and last pages are read now, for its length;
// otherwise "<directory>/<name>.wav" (PCM, the effects) is held in memory. A file that is
// missing, unreadable or not of its kind prints one line on stderr naming it and gives a
// silent clip.
class AudioClipCache {
 public:
  AudioClipCache(AudioBackend& backend, std::filesystem::path directory);
  AudioClipCache(const AudioClipCache&) = delete;
  AudioClipCache& operator=(const AudioClipCache&) = delete;

  const AudioClip& Get(std::string_view name);
  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::unique_ptr<AudioClip> Load(const std::string& name);
  std::unique_ptr<AudioClip> LoadStream(const std::string& name, const std::filesystem::path& file);
  std::unique_ptr<AudioClip> LoadWhole(const std::string& name, const std::filesystem::path& file);

  AudioBackend& backend_;
  std::filesystem::path directory_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace engine
