#include "audio/AudioData.h"

#include <array>
#include <string_view>

#include "audio/AudioDataError.h"
#include "audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/Json.h"

namespace {

constexpr std::array<const char*, 9> kClipNames = {"click", "score", "diamond", "coin", "bell",
                                                    "slotwin", "win", "lose", "spin"};
constexpr std::array<const char*, 6> kMusicNames = {"OneForAll", "MainMenu", "Online",
                                                     "Rumble", "TwoPlayer", "Ingame"};

class Reader {
 public:
  explicit Reader(const std::filesystem::path& file) : name_(file.filename().string()) {
    try {
      root_ = engine::ReadJsonFile(file);
    } catch (const std::exception& e) {
      Fail(std::string("cannot be read: ") + e.what());
    }
    if (!root_.is_object()) Fail("must hold one JSON object");
  }

  [[noreturn]] void Fail(const std::string& rule) const { throw AudioDataError(name_ + ": " + rule); }
  [[noreturn]] void FailRow(const char* list, size_t row, const std::string& rule) const {
    Fail(std::string(list) + " row " + std::to_string(row) + ": " + rule);
  }

  const engine::Json& root() const { return root_; }

  const engine::Json& List(const char* member) const {
    if (!root_.contains(member) || !root_[member].is_array()) Fail(std::string("needs a list \"") + member + "\"");
    return root_[member];
  }

  std::string Text(const engine::Json& row, const char* list, size_t index, const char* member) const {
    if (!row.is_object() || !row.contains(member) || !row[member].is_string() || row[member].get<std::string>().empty())
      FailRow(list, index, std::string("\"") + member + "\" must be a non-empty text");
    return row[member].get<std::string>();
  }

  float Volume(const engine::Json& row, const char* list, size_t index, const char* member) const {
    if (!row.contains(member) || !row[member].is_number()) FailRow(list, index, std::string("needs a number \"") + member + "\"");
    const double v = row[member].get<double>();
    if (v < 0 || v > 1) FailRow(list, index, std::string("\"") + member + "\" must be between 0 and 1");
    return float(v);
  }

  template <size_t N>
  int Named(const engine::Json& row, const char* list, size_t index, const std::array<const char*, N>& names) const {
    const std::string text = Text(row, list, index, "type");
    for (size_t i = 0; i < N; ++i)
      if (text == names[i]) return int(i);
    FailRow(list, index, "unknown type \"" + text + "\"");
  }

 private:
  std::string name_;
  engine::Json root_;
};

}  // namespace

AudioData AudioData::Load(const std::filesystem::path& file) {
  const Reader reader(file);
  AudioData data;
  const engine::Json& root = reader.root();
  if (!root.contains("key") || !root["key"].is_string() || root["key"].get<std::string>().empty())
    reader.Fail("\"key\" must be a non-empty text");
  data.key = root["key"].get<std::string>();
  if (!root.contains("maxAudioSource") || !root["maxAudioSource"].is_number_integer() || root["maxAudioSource"].get<int>() < 1)
    reader.Fail("\"maxAudioSource\" must be a whole number of at least 1");
  data.maxAudioSource = root["maxAudioSource"].get<int>();

  const engine::Json& clips = reader.List("clips");
  if (clips.empty()) reader.Fail("\"clips\" needs at least one row");
  for (size_t i = 0; i < clips.size(); ++i) {
    const engine::Json& row = clips[i];
    data.clips.push_back(Effect{ClipType(reader.Named(row, "clips", i, kClipNames)), reader.Text(row, "clips", i, "clip"),
                                reader.Volume(row, "clips", i, "volume")});
  }

  const engine::Json& music = reader.List("music");
  if (music.size() != kMusicNames.size())
    reader.Fail("\"music\" needs exactly " + std::to_string(kMusicNames.size()) + " rows, one per music");
  for (size_t i = 0; i < music.size(); ++i) {
    const engine::Json& row = music[i];
    const int type = reader.Named(row, "music", i, kMusicNames);
    if (size_t(type) != i)
      reader.FailRow("music", i, std::string("must be ") + kMusicNames[i] + ": rows follow the music order");
    data.music.push_back(Music{BgMusicType(type), reader.Text(row, "music", i, "clip"), reader.Volume(row, "music", i, "volumn")});
  }
  return data;
}

void AudioData::ApplyTo(AudioManager& manager) const {
  engine::AudioSystem* audio = manager.scene().GetService<engine::AudioSystem>();
  auto clipOf = [&](const std::string& name) { return audio ? &audio->Clip(name) : nullptr; };
  manager.key = key;
  manager.maxAudioSource = maxAudioSource;
  manager.listClip.clear();
  for (const Effect& e : clips) manager.listClip.push_back(ClipInfor{e.type, clipOf(e.clip), e.volume});
  manager.listMusic.clear();
  for (const Music& m : music) manager.listMusic.push_back(BGMusicInfor{m.type, clipOf(m.clip), m.volumn});
  if (!manager.musicAudio) manager.musicAudio = engine::Handle<engine::MusicPlayer>(manager.object().AddComponent<engine::MusicPlayer>());
}
