#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "audio/BgMusicType.h"
#include "audio/ClipType.h"
#include "platform/io/ContentReader.h"

class AudioManager;

// The sound settings of content/data/audio.json: the first-run key, how many effect players
// may exist, and the effect and music tables naming clips by their sound file.
struct AudioData {
  struct Effect {
    ClipType type = ClipType::click;
    std::string clip;
    float volume = 1;
    float every = 0;  // "every": the least real seconds between two plays; absent or 0, no limit
  };
  struct Music {
    BgMusicType type = BgMusicType::MainMenu;
    std::string clip;
    float volumn = 1;
  };

  std::string key;
  int maxAudioSource = 1;
  std::vector<Effect> clips;  // at least one row
  std::vector<Music> music;   // one row per BgMusicType before None, in value order

  // More effect players than this would be a typo, not a choice.
  static constexpr int kMostAudioSources = 64;

  // Throws engine::ContentError naming the file, the value's path and the rule.
  static AudioData Load(const std::filesystem::path& file);
  static AudioData Read(const engine::ContentReader& file);

  // Sets the manager's key, limit and tables, loading each clip through the scene's
  // engine::AudioSystem, and gives it a music player on its own object if it has none.
  void ApplyTo(AudioManager& manager) const;
};
