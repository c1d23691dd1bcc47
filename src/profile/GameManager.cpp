#include "profile/GameManager.h"

#include <algorithm>
#include <iostream>

#include "scene/SingleInstance.h"
#include "persistence/EncryptHelper.h"
#include "persistence/ValueFormatError.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/ProfileRandom.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"
#include "platform/io/SaveBatch.h"
#include "platform/ui/Utf8.h"
#include "profile/SavedValues.h"

engine::Handle<GameManager> GameManager::ins;

namespace {

// Saves are queued in the frame's save batch, which reports a file it cannot write. What can
// fail here is finding the data folder: the value lasts for this run; the game goes on.
template <class Save>
void Store(const char* key, Save save) {
  try {
    save();
  } catch (const std::exception& e) {
    std::cerr << "profile: cannot save \"" << key << "\" (" << e.what() << ")\n";
  }
}

const char* const valueKeys[] = {
    GameManager::used_map_key,          GameManager::used_character_key,
    GameManager::character_key,         GameManager::mission_key,
    GameManager::coin_key,              GameManager::diamond_key,
    GameManager::one_for_all_floor_key, GameManager::rumble_map_key,
    GameManager::last_time_mission_key, GameManager::name_key,
};

// One value of a returning profile: as stored, or its first-run value through `reset`.
template <class Load, class Field, class Reset>
void LoadOr(SavedValues& saved, const char* key, Load load, Field& field, Reset reset) {
  if (auto stored = saved.Read(key, load))
    field = std::move(*stored);
  else
    reset();
}

int LoadIntInRange(const char* key, int size) {
  int value = EncryptHelper::LoadInt(key);
  if (value < 0 || value >= size)
    throw ValueFormatError(std::to_string(value) + " is not a row of its catalog");
  return value;
}

// Steps of a ladder climbed: 0 up to the catalog's step count. Unchecked without a catalog.
int LoadProgress(const char* key, int steps) {
  return steps > 0 ? LoadIntInRange(key, steps + 1) : EncryptHelper::LoadInt(key);
}

// The name field gives a short line of text; anything else in the file is damage.
std::string LoadName() {
  std::string stored = EncryptHelper::LoadString(GameManager::name_key);
  if (stored.size() > GameManager::longestName)
    throw ValueFormatError("a name of " + std::to_string(stored.size()) + " bytes, longer than any the name field makes");
  if (engine::ui::utf8::Sanitize(stored) != stored) throw ValueFormatError("a name that is not UTF-8 text");
  return stored;
}

}  // namespace

void GameManager::OnStart() {
  if (!ClaimSingleInstance(ins, *this)) return;
  FirstTimePlay();
}

void GameManager::OnDestroy() {
  if (ins.get() == this) ins.Reset();
}

int GameManager::MissionsPerDraw() const {
  return std::min(missionsPerDraw, static_cast<int>(missionData.missionData.size()));
}

engine::Date GameManager::Today() const { return scene().RequireService<engine::Device>().Today(); }

engine::SaveBatch& GameManager::Saves() const { return scene().RequireService<engine::SaveBatch>(); }

void GameManager::FirstTimePlay() {
  if (SavedValues::Returning(scene().RequireService<engine::PreferenceStore>(), key, valueKeys))
    LoadProfile();
  else
    CreateProfile();
}

void GameManager::CreateProfile() {
  scene().RequireService<engine::PreferenceStore>().SetInt(key, 0);
  SetMissions(std::vector<Mission>{});  // an empty set counts as all claimed: a fresh draw
  characters.clear();
  for (const CharacterInformation& row : characterData.characterData)
    characters.push_back(Character{row.id, 0, characters.empty()});
  SetCharacter();
  SetOneForAllFloor(0);
  SetUsedCharacter(0);
  SetUsedMap(0);
  SetCoin(0);
  SetDiamond(0);
  SetRumbleMap(0);
  SetLastTimeMission(Today());
  SetName(newPlayerName);
}

// Each value that cannot be read takes its first-run value and is written back; the others
// load as stored and are not written.
void GameManager::LoadProfile() {
  SavedValues saved("profile");
  const int floors = static_cast<int>(oneForAllRewardData.oneForAllRewardData.size());
  LoadOr(saved, one_for_all_floor_key, [floors] { return LoadProgress(one_for_all_floor_key, floors); }, oneForAllFloor,
         [this] { SetOneForAllFloor(0); });

  auto storedMissions = saved.Read(mission_key, [this] { return LoadMissions(); });
  bool drawMissions = !storedMissions;
  if (storedMissions) {
    missions = std::move(*storedMissions);
    KeepProgressWithinTargets();
  }

  LoadCharacters(saved);

  // The catalog is what the match indexes with the choice; records beyond a catalog that shrank
  // are kept but cannot be chosen.
  const size_t catalogRows = characterData.characterData.size();
  const int characterRows = catalogRows > 0 ? static_cast<int>(catalogRows) : static_cast<int>(characters.size());
  LoadOr(saved, used_character_key, [characterRows] { return LoadIntInRange(used_character_key, characterRows); },
         usedCharacter, [this] { SetUsedCharacter(0); });
  const int mapRows = static_cast<int>(mapData.mapData.size());
  LoadOr(saved, used_map_key, [mapRows] {
    return mapRows > 0 ? LoadIntInRange(used_map_key, mapRows) : EncryptHelper::LoadInt(used_map_key);
  }, usedMap, [this] { SetUsedMap(0); });
  LoadOr(saved, coin_key, [] { return EncryptHelper::LoadInt(coin_key); }, coin, [this] { SetCoin(0); });
  LoadOr(saved, diamond_key, [] { return EncryptHelper::LoadInt(diamond_key); }, diamond, [this] { SetDiamond(0); });
  const int steps = static_cast<int>(rumbleData.rumbleData.size());
  LoadOr(saved, rumble_map_key, [steps] { return LoadProgress(rumble_map_key, steps); }, rumbleMap, [this] { SetRumbleMap(0); });

  // A date that cannot be read says nothing about when the set was drawn: draw a fresh one.
  LoadOr(saved, last_time_mission_key, [] {
    auto parts = EncryptHelper::LoadList<int>(last_time_mission_key);
    if (parts.size() != 3) throw ValueFormatError("a date needs day, month and year");
    engine::Date stored{parts[2], parts[1], parts[0]};
    if (!stored.IsValid()) throw ValueFormatError("not a calendar date");
    return stored;
  }, lastTimeMission, [&drawMissions] { drawMissions = true; });
  LoadOr(saved, name_key, [] { return LoadName(); }, name, [this] { SetName(newPlayerName); });

  // Earlier or later both count: a clock set back is a new day too.
  if (drawMissions || lastTimeMission != Today()) ResetMission();
}

std::vector<Mission> GameManager::LoadMissions() const {
  auto list = EncryptHelper::LoadList<Mission>(mission_key);
  const int rows = static_cast<int>(missionData.missionData.size());
  if (static_cast<int>(list.size()) != MissionsPerDraw())
    throw ValueFormatError(std::to_string(list.size()) + " missions where a set has " + std::to_string(MissionsPerDraw()));
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].id < 0 || list[i].id >= rows)  // a catalog that shrank
      throw ValueFormatError("mission " + std::to_string(list[i].id) + " is not in the catalog");
    for (size_t j = 0; j < i; ++j)
      if (list[j].id == list[i].id) throw ValueFormatError("mission " + std::to_string(list[i].id) + " is in the set twice");
  }
  return list;
}

void GameManager::KeepProgressWithinTargets() {
  bool repaired = false;
  for (Mission& m : missions) {
    const int target = missionData.missionData[static_cast<size_t>(m.id)].value;
    const int kept = std::clamp(m.curValue, 0, target);
    if (kept == m.curValue) continue;
    std::cerr << "profile: mission " << m.id << " progress " << m.curValue << " is outside 0 to " << target
              << "; kept as " << kept << '\n';
    m.curValue = kept;
    repaired = true;
  }
  if (repaired) Store(mission_key, [&] { EncryptHelper::SaveList(Saves(), mission_key, missions); });
}

void GameManager::LoadCharacters(SavedValues& saved) {
  auto stored = saved.Read(character_key, [] { return EncryptHelper::LoadList<Character>(character_key); });
  characters = stored ? std::move(*stored) : std::vector<Character>{};
  const size_t storedRecords = characters.size();
  const size_t catalogRows = characterData.characterData.size();
  bool matches = true;
  for (size_t i = 0; i < characters.size(); ++i)
    matches = matches && characters[i].id == static_cast<int>(i) && characters[i].videoValue >= 0;
  if (!matches) {
    // Position is identity: the shop and the match index the records with catalog ids. Keep
    // what can be matched by id (the first record of each), lock the rest.
    std::vector<Character> rebuilt;
    int unlocks = 0;
    for (size_t i = 0; i < catalogRows; ++i) {
      Character record{static_cast<int>(i), 0, i == 0};
      for (const Character& old : characters) {
        if (old.id != record.id) continue;
        record.videoValue = std::max(old.videoValue, 0);
        record.unlocked = record.unlocked || old.unlocked;
        break;
      }
      unlocks += record.unlocked;
      rebuilt.push_back(record);
    }
    std::cerr << "profile: the character records do not match the catalog; rebuilt with " << unlocks << " of "
              << catalogRows << " unlocked\n";
    characters = std::move(rebuilt);
  }
  // Rows added to the catalog after this profile was made get records, locked; a profile
  // with no readable records gets the first-run list.
  for (size_t i = characters.size(); i < catalogRows; ++i) characters.push_back(Character{characterData.characterData[i].id, 0, i == 0});
  if (!matches || !stored || storedRecords < catalogRows) SetCharacter();
}

void GameManager::SetName(std::string value) {
  name = std::move(value);
  Store(name_key, [&] { EncryptHelper::SaveString(Saves(), name_key, name); });
}

void GameManager::SetLastTimeMission(engine::Date value) {
  lastTimeMission = value;
  Store(last_time_mission_key, [&] {
    EncryptHelper::SaveList<int>(Saves(), last_time_mission_key, {value.day, value.month, value.year});
  });
}

void GameManager::SetRumbleMap(int value) {
  rumbleMap = value;
  Store(rumble_map_key, [&] { EncryptHelper::SaveInt(Saves(), rumble_map_key, value); });
}

void GameManager::SetOneForAllFloor(int value) {
  oneForAllFloor = value;
  Store(one_for_all_floor_key, [&] { EncryptHelper::SaveInt(Saves(), one_for_all_floor_key, value); });
}

void GameManager::SetUsedMap(int value) {
  usedMap = value;
  Store(used_map_key, [&] { EncryptHelper::SaveInt(Saves(), used_map_key, value); });
}

void GameManager::SetUsedCharacter(int value) {
  usedCharacter = value;
  Store(used_character_key, [&] { EncryptHelper::SaveInt(Saves(), used_character_key, value); });
}

void GameManager::SetCoin(int value) {
  coin = value;
  Store(coin_key, [&] { EncryptHelper::SaveInt(Saves(), coin_key, value); });
}

void GameManager::SetDiamond(int value) {
  diamond = value;
  Store(diamond_key, [&] { EncryptHelper::SaveInt(Saves(), diamond_key, value); });
}

void GameManager::SetCharacters(std::vector<Character> value) {
  characters = std::move(value);
  SetCharacter();
}

void GameManager::SetMissions(std::vector<Mission> value) {
  missions = std::move(value);
  SetMissions();
}

void GameManager::SetCharacter() {
  Store(character_key, [&] { EncryptHelper::SaveList(Saves(), character_key, characters); });
}

void GameManager::SetMissions() {
  Store(mission_key, [&] { EncryptHelper::SaveList(Saves(), mission_key, missions); });
  if (CheckMission()) ResetMission();
}

bool GameManager::CheckMission() const {
  for (const Mission& m : missions)
    if (!m.claimed || !m.claimed2) return false;
  return true;
}

void GameManager::ResetMission() {
  auto& random = scene().RequireService<engine::ProfileRandom>();
  const int rows = static_cast<int>(missionData.missionData.size());
  missions.clear();
  // The catalog check guarantees three rows; fewer would never finish the draw.
  const int wanted = MissionsPerDraw();
  while (static_cast<int>(missions.size()) < wanted) {
    int a = random.RangeInt(0, rows);
    bool taken = false;
    for (const Mission& m : missions) taken |= m.id == a;
    if (!taken) missions.push_back(Mission{a, 0, false, false});
  }
  Store(mission_key, [&] { EncryptHelper::SaveList(Saves(), mission_key, missions); });
  SetLastTimeMission(Today());
}

void GameManager::AdvanceMission(int id) {
  // A record the catalog has no row for (set by hand, never loaded) has no target to cap at.
  const bool inCatalog = id >= 0 && static_cast<size_t>(id) < missionData.missionData.size();
  bool changed = false;
  for (Mission& m : missions) {
    if (!inCatalog || m.id != id) continue;
    const int target = missionData.missionData[static_cast<size_t>(id)].value;
    const int next = m.curValue + 1 > target ? target : m.curValue + 1;
    changed |= next != m.curValue;
    m.curValue = next;
  }
  // Every goal, point and spin calls this: only a step that moved a mission is stored.
  if (changed) SetMissions();
}
