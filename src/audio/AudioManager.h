#pragma once
#include <map>
#include <string>
#include <vector>

#include "audio/BGMusicInfor.h"
#include "audio/BgMusicType.h"
#include "audio/ClipInfor.h"
#include "audio/ClipType.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

// Plays the effects and the music and keeps the two switches, sound and vibration.
// The tables, `maxAudioSource`, `key` and the music player are set before OnStart
// (AudioData::ApplyTo). Needs the engine::PreferenceStore and engine::SaveBatch scene services.
class AudioManager : public engine::Component {
 public:
  static engine::Handle<AudioManager> ins;

  int maxAudioSource = 3;
  engine::Handle<engine::MusicPlayer> musicAudio;
  std::vector<engine::Handle<engine::AudioSource>> audioSources;
  std::vector<ClipInfor> listClip;    // searched by type; at least one row
  std::vector<BGMusicInfor> listMusic;  // row i plays BgMusicType i
  std::string key = "Audio First Run";
  BgMusicType musicType = BgMusicType::None;

  static constexpr const char* music_key = "Music Key";
  static constexpr const char* vibration_key = "Vibrarion Key";

  // Stored as 0 for on and 1 for off; setting does not start or stop anything.
  bool IsMusicOn() const { return isMusicOn; }
  void SetIsMusicOn(bool value);
  bool IsVibrationOn() const { return isVibrationOn; }
  void SetIsVibrationOn(bool value);

  // Becomes `ins` (no duplicate check: a reloaded scene's manager takes over), starts with
  // no effect players and no music, then FirstTimePlay.
  void OnStart();
  // First run: marks `key` and switches both on. Later: reads both switches; one that cannot
  // be read is switched on again and stored.
  void FirstTimePlay();

  // The first effect player not playing; a new one while fewer than maxAudioSource exist;
  // otherwise nullptr.
  engine::AudioSource* GetAudio();
  // Nothing with sound off or every player busy. A looping clip becomes the player's own,
  // anything else a one-shot.
  void PlayAudioClip(const engine::AudioClip* clip, float volume, bool isLoop);
  // The row's clip at its volume. A row with a least interval (`every`) plays at most once in
  // that much real time: a play sooner is dropped.
  void PlayAudioClip(ClipType type, bool isLoop);
  // Once, at `loudness` (0 to 1) of the row's volume: a soft hit sounds softer.
  void PlayAudioClip(ClipType type, float loudness);
  // The first row of that type, else the table's first row.
  const ClipInfor& GetClip(ClipType type) const;
  // Nothing with sound off (musicType stays as it was).
  void PlayMusic(BgMusicType type, bool loop);
  // Pauses the music player; its clip stays set.
  void StopMusic();
  void PlayButtonClick() { PlayAudioClip(ClipType::click, false); }
  void StopAudio();
  // Stops the players whose clip is that type's clip.
  void StopAudio(ClipType type);

 private:
  // Whether a row with a least interval may play now; remembers the play when it may.
  bool DueNow(const ClipInfor& info);

  bool isMusicOn = true;
  bool isVibrationOn = true;
  std::map<ClipType, double> lastPlayed_;  // real time of the last play, rows with an interval only
};
