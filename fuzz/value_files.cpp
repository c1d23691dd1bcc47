// One saved value of a returning player (the first byte picks which; the rest is its plain text,
// scrambled here as the game stores it), read through the real profile and sound start-up.
// Whatever the file held, the profile that comes out must be one the game can play with.
#include <filesystem>
#include <map>
#include <set>

#include "support/FuzzInput.h"
#include "support/QuietReports.h"
#include "audio/AudioData.h"
#include "audio/AudioManager.h"
#include "persistence/EncryptHelper.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/ProfileRandom.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"
#include "platform/io/SaveBatch.h"
#include "platform/io/TemporaryDirectory.h"
#include "platform/ui/Utf8.h"
#include "profile/GameManager.h"
#include "builders/Catalogs.h"

namespace {

constexpr engine::Date kToday{2026, 3, 14};

const char* const kValueKeys[] = {
    GameManager::used_map_key,  GameManager::used_character_key, GameManager::character_key,
    GameManager::mission_key,   GameManager::coin_key,           GameManager::diamond_key,
    GameManager::one_for_all_floor_key, GameManager::rumble_map_key, GameManager::last_time_mission_key,
    GameManager::name_key,      AudioManager::music_key,         AudioManager::vibration_key,
};

// One start of the game on the data folder: the profile, then the sound switches; its saves
// are written when it ends, as a quit writes them.
class Start {
 public:
  Start(const GameCatalogs& catalogs, const AudioData& sound, const std::filesystem::path& folder)
      : preferences_(folder / "preferences.json", saves_), random_(1) {
    device_.SetTodayOverride([] { return kToday; });
    scene_.SetService(&preferences_);
    scene_.SetService(&saves_);
    scene_.SetService(&device_);
    scene_.SetService(&random_);
    profile = &scene_.CreateObject("GameManager").AddComponent<GameManager>();
    AssignCatalogs(*profile, catalogs);
    audio = &scene_.CreateObject("AudioManager").AddComponent<AudioManager>();
    sound.ApplyTo(*audio);
    profile->OnStart();
    audio->OnStart();
  }

  GameManager* profile;
  AudioManager* audio;

 private:
  engine::SaveBatch saves_;
  engine::PreferenceStore preferences_;
  engine::Device device_;
  engine::ProfileRandom random_;
  engine::Scene scene_;
};

struct World {
  GameCatalogs catalogs = LoadCatalogs(KP_CONTENT_DIR "/data");
  AudioData sound = AudioData::Load(KP_CONTENT_DIR "/data/audio.json");
  engine::TemporaryDirectory folder;
  std::map<std::filesystem::path, std::string> firstRun;  // every file a first run leaves

  World() {
    SilenceGameReports();
    EncryptHelper::SetKey(LoadProfileSettings(KP_CONTENT_DIR "/data").scramblingKey);
    engine::Files::SetDataDirectory(folder.path());
    { Start first(catalogs, sound, folder.path()); }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      firstRun[entry.path()] = engine::Files::ReadAll(entry.path());
  }

  void Reset() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (!firstRun.count(entry.path())) std::filesystem::remove_all(entry.path());
    for (const auto& [path, bytes] : firstRun) engine::Files::WriteAtomic(path, bytes);
  }
};

void CheckPlayable(const GameManager& gm, const GameCatalogs& catalogs) {
  const auto& missionRows = catalogs.missionData.missionData;
  FUZZ_CHECK(gm.Missions().size() == 3);
  std::set<int> ids;
  for (const Mission& m : gm.Missions()) {
    FUZZ_CHECK(m.id >= 0 && static_cast<size_t>(m.id) < missionRows.size());
    FUZZ_CHECK(m.curValue >= 0 && m.curValue <= missionRows[static_cast<size_t>(m.id)].value);
    ids.insert(m.id);
  }
  FUZZ_CHECK(ids.size() == 3);
  const auto& characterRows = catalogs.characterData.characterData;
  FUZZ_CHECK(gm.Characters().size() >= characterRows.size());
  for (size_t i = 0; i < gm.Characters().size(); ++i)
    FUZZ_CHECK(gm.Characters()[i].id == static_cast<int>(i) && gm.Characters()[i].videoValue >= 0);
  FUZZ_CHECK(gm.UsedCharacter() >= 0 && static_cast<size_t>(gm.UsedCharacter()) < characterRows.size());
  FUZZ_CHECK(gm.UsedMap() >= 0 && static_cast<size_t>(gm.UsedMap()) < catalogs.mapData.mapData.size());
  FUZZ_CHECK(gm.RumbleMap() >= 0 && static_cast<size_t>(gm.RumbleMap()) <= catalogs.rumbleData.rumbleData.size());
  FUZZ_CHECK(gm.OneForAllFloor() >= 0 &&
             static_cast<size_t>(gm.OneForAllFloor()) <= catalogs.oneForAllRewardData.oneForAllRewardData.size());
  FUZZ_CHECK(gm.Name().size() <= GameManager::longestName && engine::ui::utf8::Sanitize(gm.Name()) == gm.Name());
  FUZZ_CHECK(gm.LastTimeMission() == kToday);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const World world;
  const FuzzInput input = FuzzInput::Split(data, size, std::size(kValueKeys));
  world.Reset();
  const char* key = kValueKeys[input.choice];
  engine::Files::WriteAtomic(EncryptHelper::PathOf(key), EncryptHelper::EncryptString(input.text));
  {
    Start start(world.catalogs, world.sound, world.folder.path());
    CheckPlayable(*start.profile, world.catalogs);
  }
  // What the start wrote back reads without a single repair: a second start keeps everything.
  Start again(world.catalogs, world.sound, world.folder.path());
  CheckPlayable(*again.profile, world.catalogs);
  return 0;
}
