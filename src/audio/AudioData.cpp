/*
 * Turns the sound table file into a checked AudioData value, then copies that value into an
 * AudioManager. Load wraps Read, which passes each value through the content reader's rules, so
 * ApplyTo does no checking of its own. No manager is touched while the file is read, so a refused
 * file leaves its tables as they were.
 */
#include "audio/AudioData.h"

#include <array>

#include "audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

AudioData AudioData::Read(const engine::ContentReader& file) {
  using engine::ContentNode;
  const ContentNode root = file.root();
  AudioData data;
  data.key = root.Member("key").NonEmptyText();
  data.maxAudioSource = root.Member("maxAudioSource").Int(1, kMostAudioSources);
  for (const ContentNode& row : root.Member("clips").Items(1)) {
    const ClipType type = row.Member("type").Named<ClipType>(
        {{"click", ClipType::click}, {"score", ClipType::score}, {"diamond", ClipType::diamond},
         {"coin", ClipType::coin}, {"bell", ClipType::bell}, {"slotwin", ClipType::slotwin},
         {"win", ClipType::win}, {"lose", ClipType::lose}, {"spin", ClipType::spin}, {"kick", ClipType::kick},
         {"thud", ClipType::thud}, {"pop", ClipType::pop}, {"tick", ClipType::tick}});
    Effect effect{type, row.Member("clip").NonEmptyText(), row.Member("volume").Float(engine::NumberRange::Fraction())};
    if (row.Has("every")) effect.every = row.Member("every").Float(engine::NumberRange::Between(0, 10));
    data.clips.push_back(effect);
  }
  constexpr std::array<const char*, 6> kMusicNames = {"OneForAll", "MainMenu", "Online", "Rumble", "TwoPlayer", "Ingame"};
  // The upper bound also keeps kMusicNames[i] inside its six entries in the loop below.
  const auto music = root.Member("music").Items(kMusicNames.size(), kMusicNames.size());  // one row per music
  for (size_t i = 0; i < music.size(); ++i) {
    const ContentNode type = music[i].Member("type");
    // Rows follow the music order: PlayMusic indexes the table with the type.
    if (type.Text() != kMusicNames[i]) type.Fail(std::string("must be ") + kMusicNames[i] + ": rows follow the music order");
    // The cast holds because the names stand in enum order: i = 3 has just matched "Rumble", and
    // BgMusicType::Rumble is 3.
    data.music.push_back(Music{BgMusicType(i), music[i].Member("clip").NonEmptyText(),
                               music[i].Member("volumn").Float(engine::NumberRange::Fraction())});
  }
  // No list of names is passed, so the reader can only judge by the members looked up above: read
  // any new member before this call.
  file.RefuseUnknownMembers();
  return data;
}

AudioData AudioData::Load(const std::filesystem::path& file) { return Read(engine::ContentReader(file)); }

void AudioData::ApplyTo(AudioManager& manager) const {
  engine::AudioSystem* audio = manager.scene().GetService<engine::AudioSystem>();
  // Without an audio system the rows keep their types and volumes but get null clips, which
  // PlayAudioClip skips. The rows hold plain pointers, so the clips must outlive their use by the
  // manager.
  auto clipOf = [&](const std::string& name) { return audio ? &audio->Clip(name) : nullptr; };
  manager.key = key;
  manager.maxAudioSource = maxAudioSource;
  // Clearing makes a second ApplyTo replace the rows; appended music rows would break the match
  // between index and type.
  manager.listClip.clear();
  for (const Effect& e : clips) manager.listClip.push_back(ClipInfor{e.type, clipOf(e.clip), e.volume, e.every});
  manager.listMusic.clear();
  for (const Music& m : music) manager.listMusic.push_back(BGMusicInfor{m.type, clipOf(m.clip), m.volumn});
  if (!manager.musicAudio) manager.musicAudio = engine::Handle<engine::MusicPlayer>(manager.object().AddComponent<engine::MusicPlayer>());
}
