#include "platform/audio/AudioClipCache.h"

#include <cstdio>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/WavInfo.h"
#include "platform/io/FileError.h"
#include "platform/io/Files.h"

namespace engine {

AudioClipCache::AudioClipCache(AudioBackend& backend, std::filesystem::path directory)
    : backend_(backend), directory_(std::move(directory)) {}

const AudioClip& AudioClipCache::Get(std::string_view name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) it = clips_.emplace(std::string(name), Load(std::string(name))).first;
  return *it->second;
}

std::unique_ptr<AudioClip> AudioClipCache::Load(const std::string& name) {
  const std::filesystem::path file = directory_ / (name + ".wav");
  auto silent = [&](const char* why) {
    std::fprintf(stderr, "audio: sound '%s' (%s) %s; it stays silent\n", name.c_str(), file.string().c_str(), why);
    return std::make_unique<AudioClip>(name, 0.0, AudioClip::kSilent);
  };
  if (!Files::Exists(file)) return silent("is missing");
  std::string bytes;
  try {
    bytes = Files::ReadAll(file);
  } catch (const FileError&) {
    return silent("cannot be read");
  }
  const auto info = WavInfo::Parse(bytes);
  if (!info) return silent("is not a PCM WAV file");
  const int id = backend_.Prepare(name, bytes);
  if (id == AudioClip::kSilent) return silent("cannot be decoded");
  return std::make_unique<AudioClip>(name, info->seconds(), id);
}

}  // namespace engine
