/*
 * Finds a sound by name on first use, checks its header for the length, hands it to the backend
 * and keeps the resulting clip for the life of the cache. Every failure on the way ends in a
 * silent clip rather than an error, so callers always get something they can play. The backend
 * must outlive the cache, which holds only a reference to it.
 */
#include "platform/audio/AudioClipCache.h"

#include <cstdio>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/OggInfo.h"
#include "platform/audio/WavInfo.h"
#include "platform/io/FileError.h"
#include "platform/io/Files.h"

namespace engine {

AudioClipCache::AudioClipCache(AudioBackend& backend, std::filesystem::path directory)
    : backend_(backend), directory_(std::move(directory)) {}

const AudioClip& AudioClipCache::Get(std::string_view name) {
  auto it = clips_.find(name);
  // Silent clips are stored too, so a missing file is looked up and reported once. Clips are never
  // removed and sit behind pointers, so a returned reference stays good as the map grows.
  if (it == clips_.end()) it = clips_.emplace(std::string(name), Load(std::string(name))).first;
  return *it->second;
}

namespace {
std::unique_ptr<AudioClip> Silent(const std::string& name, const std::filesystem::path& file, const char* why) {
  std::fprintf(stderr, "audio: sound '%s' (%s) %s; it stays silent\n", name.c_str(), file.string().c_str(), why);
  return std::make_unique<AudioClip>(name, 0.0, AudioClip::kSilent);
}
}  // namespace

std::unique_ptr<AudioClip> AudioClipCache::Load(const std::string& name) {
  const std::filesystem::path stream = directory_ / (name + ".ogg");
  // When both files exist the .ogg wins, and the .wav is not looked at.
  if (Files::Exists(stream)) return LoadStream(name, stream);
  const std::filesystem::path whole = directory_ / (name + ".wav");
  if (!Files::Exists(whole)) return Silent(name, directory_ / (name + ".ogg or .wav"), "is missing");
  return LoadWhole(name, whole);
}

std::unique_ptr<AudioClip> AudioClipCache::LoadStream(const std::string& name, const std::filesystem::path& file) {
  std::optional<OggInfo> info;
  try {
    const std::string head = Files::ReadHead(file, OggInfo::kHeadBytes);
    // The length needs the last page, which a short tail usually holds. Only when that fails is a
    // tail as long as the largest possible page read; the head is reused.
    info = OggInfo::Parse(head, Files::ReadTail(file, OggInfo::kUsualTailBytes));
    if (!info) info = OggInfo::Parse(head, Files::ReadTail(file, OggInfo::kLargestPage));
  } catch (const FileError&) {
    return Silent(name, file, "cannot be read");
  }
  if (!info) return Silent(name, file, "is not an Ogg Vorbis file");
  const int id = backend_.PrepareStream(name, file);
  if (id == AudioClip::kSilent) return Silent(name, file, "cannot be streamed");
  return std::make_unique<AudioClip>(name, info->seconds(), id);
}

std::unique_ptr<AudioClip> AudioClipCache::LoadWhole(const std::string& name, const std::filesystem::path& file) {
  std::string bytes;
  try {
    bytes = Files::ReadAll(file);
  } catch (const FileError&) {
    return Silent(name, file, "cannot be read");
  }
  // Parsed before the backend sees the bytes: the clip's length comes from here, and a file that
  // is not PCM WAV is never handed on.
  const auto info = WavInfo::Parse(bytes);
  if (!info) return Silent(name, file, "is not a PCM WAV file");
  const int id = backend_.Prepare(name, bytes);
  if (id == AudioClip::kSilent) return Silent(name, file, "cannot be decoded");
  return std::make_unique<AudioClip>(name, info->seconds(), id);
}

}  // namespace engine
