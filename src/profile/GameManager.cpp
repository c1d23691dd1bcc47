#include "profile/GameManager.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <typeinfo>

#include "scene/SingleInstance.h"
#include "persistence/EncryptHelper.h"
#include "persistence/ValueFormatError.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"
#include "profile/StoredValue.h"

engine::Handle<GameManager> GameManager::ins;

namespace {

// A failed save keeps the value for this run; the game goes on.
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
void LoadOr(const char* key, Load load, Field& field, Reset reset) {
  if (auto stored = StoredValue::Read(key, load))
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

}  // namespace

void GameManager::OnStart() {
  if (!ClaimSingleInstance(ins, *this)) return;
  FirstTimePlay();
}

void GameManager::OnDestroy() {
  if (ins.get() == this) ins.Reset();
}

engine::Date GameManager::Today() const { return scene().RequireService<engine::Device>().Today(); }

void GameManager::FirstTimePlay() {
  auto& preferences = scene().RequireService<engine::PreferenceStore>();
  if (preferences.HasKey(key)) {
    LoadProfile();
    return;
  }
  // A lost marker (damaged preference file) must not turn a returning player into a new one
  // and overwrite their coins: any value file on disk means the profile exists.
  for (const char* valueKey : valueKeys) {
    if (engine::Files::Exists(EncryptHelper::PathOf(valueKey))) {
      std::cerr << "profile: the first-run marker is missing but a saved profile exists; loading it\n";
      preferences.SetInt(key, 0);
      LoadProfile();
      return;
    }
  }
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
  LoadOr(one_for_all_floor_key, [] { return EncryptHelper::LoadInt(one_for_all_floor_key); },
         oneForAllFloor, [this] { SetOneForAllFloor(0); });

  const int missionRows = static_cast<int>(missionData.missionData.size());
  auto storedMissions = StoredValue::Read(mission_key, [missionRows] {
    auto list = EncryptHelper::LoadList<Mission>(mission_key);
    for (const Mission& m : list)  // a catalog that shrank
      if (m.id < 0 || m.id >= missionRows)
        throw ValueFormatError("mission " + std::to_string(m.id) + " is not in the catalog");
    return list;
  });
  bool drawMissions = !storedMissions;
  if (storedMissions) missions = std::move(*storedMissions);

  auto storedCharacters = StoredValue::Read(
      character_key, [] { return EncryptHelper::LoadList<Character>(character_key); });
  characters = storedCharacters ? std::move(*storedCharacters) : std::vector<Character>{};
  // Rows added to the catalog after this profile was made get records, locked; a profile
  // with no readable records gets the first-run list.
  const size_t catalogRows = characterData.characterData.size();
  if (characters.size() < catalogRows) {
    for (size_t i = characters.size(); i < catalogRows; ++i)
      characters.push_back(Character{characterData.characterData[i].id, 0, i == 0});
    SetCharacter();
  }

  // The catalog is what the match indexes with the choice; records beyond a catalog that shrank
  // are kept but cannot be chosen.
  const int characterRows = catalogRows > 0 ? static_cast<int>(catalogRows) : static_cast<int>(characters.size());
  LoadOr(used_character_key, [characterRows] { return LoadIntInRange(used_character_key, characterRows); },
         usedCharacter, [this] { SetUsedCharacter(0); });
  const int mapRows = static_cast<int>(mapData.mapData.size());
  LoadOr(used_map_key, [mapRows] {
    return mapRows > 0 ? LoadIntInRange(used_map_key, mapRows) : EncryptHelper::LoadInt(used_map_key);
  }, usedMap, [this] { SetUsedMap(0); });
  LoadOr(coin_key, [] { return EncryptHelper::LoadInt(coin_key); }, coin, [this] { SetCoin(0); });
  LoadOr(diamond_key, [] { return EncryptHelper::LoadInt(diamond_key); }, diamond, [this] { SetDiamond(0); });
  LoadOr(rumble_map_key, [] { return EncryptHelper::LoadInt(rumble_map_key); }, rumbleMap,
         [this] { SetRumbleMap(0); });

  LoadOr(last_time_mission_key, [] {
    auto parts = EncryptHelper::LoadList<int>(last_time_mission_key);
    if (parts.size() != 3) throw ValueFormatError("a date needs day, month and year");
    engine::Date stored{parts[2], parts[1], parts[0]};
    if (!stored.IsValid()) throw ValueFormatError("not a calendar date");
    return stored;
  }, lastTimeMission, [this] { SetLastTimeMission(Today()); });
  LoadOr(name_key, [] { return EncryptHelper::LoadString(name_key); }, name,
         [this] { SetName(newPlayerName); });

  // Earlier or later both count: a clock set back is a new day too.
  if (drawMissions || lastTimeMission != Today()) ResetMission();
}

void GameManager::SetName(std::string value) {
  name = std::move(value);
  Store(name_key, [&] { EncryptHelper::SaveString(name_key, name); });
}

void GameManager::SetLastTimeMission(engine::Date value) {
  lastTimeMission = value;
  Store(last_time_mission_key, [&] {
    EncryptHelper::SaveList<int>(last_time_mission_key, {value.day, value.month, value.year});
  });
}

void GameManager::SetRumbleMap(int value) {
  rumbleMap = value;
  Store(rumble_map_key, [&] { EncryptHelper::SaveInt(rumble_map_key, value); });
}

void GameManager::SetOneForAllFloor(int value) {
  oneForAllFloor = value;
  Store(one_for_all_floor_key, [&] { EncryptHelper::SaveInt(one_for_all_floor_key, value); });
}

void GameManager::SetUsedMap(int value) {
  usedMap = value;
  Store(used_map_key, [&] { EncryptHelper::SaveInt(used_map_key, value); });
}

void GameManager::SetUsedCharacter(int value) {
  usedCharacter = value;
  Store(used_character_key, [&] { EncryptHelper::SaveInt(used_character_key, value); });
}

void GameManager::SetCoin(int value) {
  coin = value;
  Store(coin_key, [&] { EncryptHelper::SaveInt(coin_key, value); });
}

void GameManager::SetDiamond(int value) {
  diamond = value;
  Store(diamond_key, [&] { EncryptHelper::SaveInt(diamond_key, value); });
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
  Store(character_key, [&] { EncryptHelper::SaveList(character_key, characters); });
}

void GameManager::SetMissions() {
  Store(mission_key, [&] { EncryptHelper::SaveList(mission_key, missions); });
  if (CheckMission()) ResetMission();
}

bool GameManager::CheckMission() const {
  for (const Mission& m : missions)
    if (!m.claimed || !m.claimed2) return false;
  return true;
}

void GameManager::ResetMission() {
  auto& random = scene().RequireService<engine::Random>();
  const int rows = static_cast<int>(missionData.missionData.size());
  missions.clear();
  // The catalog check guarantees three rows; fewer would never finish the draw.
  const int wanted = rows < 3 ? rows : 3;
  while (static_cast<int>(missions.size()) < wanted) {
    int a = random.RangeInt(0, rows);
    bool taken = false;
    for (const Mission& m : missions) taken |= m.id == a;
    if (!taken) missions.push_back(Mission{a, 0, false, false});
  }
  Store(mission_key, [&] { EncryptHelper::SaveList(mission_key, missions); });
  SetLastTimeMission(Today());
}

void GameManager::AdvanceMission(int id) {
  // A record the catalog has no row for (set by hand, never loaded) has no target to cap at.
  const bool inCatalog = id >= 0 && static_cast<size_t>(id) < missionData.missionData.size();
  for (Mission& m : missions) {
    if (!inCatalog || m.id != id) continue;
    const int target = missionData.missionData[static_cast<size_t>(id)].value;
    m.curValue = m.curValue + 1 > target ? target : m.curValue + 1;
  }
  SetMissions();
}
