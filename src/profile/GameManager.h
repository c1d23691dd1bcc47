#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/device/Date.h"
#include "profile/Character.h"
#include "profile/CharacterData.h"
#include "profile/MapData.h"
#include "profile/Mission.h"
#include "profile/MissionData.h"
#include "profile/OneForAllRewardData.h"
#include "profile/PlayerNameData.h"
#include "profile/RumbleData.h"
#include "profile/RumbleRewardData.h"

namespace engine {
class SaveBatch;
}
class SavedValues;

// The player's profile, and where the rest of the game finds the catalogs. The fields are the
// truth: every setter changes its field and queues its value file in the frame's save batch,
// which writes it once the frame is over. Needs the scene services engine::PreferenceStore,
// engine::SaveBatch, engine::Device (today's date) and engine::ProfileRandom (mission draws).
//
// A damaged profile never stops the game and never costs the player a readable value: each
// value that cannot be read is reported on stderr, kept aside as "<key>.damaged" and starts
// again from its first-run value; the others load as stored. Values with no file at all (a
// first start cut short) are named together in one line; with none at all, the first start is
// made again. A failed save is reported and the value lasts for the run.
class GameManager : public engine::Component {
 public:
  static engine::Handle<GameManager> ins;

  // Set by the scene builder before OnStart; never changed by the game.
  MissionData missionData;
  CharacterData characterData;
  MapData mapData;
  RumbleData rumbleData;
  OneForAllRewardData oneForAllRewardData;
  RumbleRewardData rumbleRewardData;
  PlayerNameData playerNameData;
  // Preference entry marking that this profile was created.
  std::string key = "Profile Created";

  static constexpr const char* used_map_key = "Used Map Key";
  static constexpr const char* used_character_key = "Used Character Key";
  static constexpr const char* character_key = "Character Key";
  static constexpr const char* mission_key = "Mission Key";
  static constexpr const char* coin_key = "Coin Key";
  static constexpr const char* diamond_key = "Daimond Key";
  static constexpr const char* one_for_all_floor_key = "One For All Floor Key";
  static constexpr const char* rumble_map_key = "Rumble Map Key";
  static constexpr const char* last_time_mission_key = "Last Time Mission Key";
  static constexpr const char* name_key = "Name Key";
  static constexpr const char* age_key = "Age Key";  // kept by the ad service, not here
  static constexpr const char* newPlayerName = "NoName";
  static constexpr int missionsPerDraw = 3;
  // Bytes: far above what the name field lets a player type.
  static constexpr size_t longestName = 1024;

  // The single-instance rule, then FirstTimePlay. Called by the start-up object.
  void OnStart();
  // Creates a new profile when `key` is absent, otherwise loads it and runs the daily check.
  void FirstTimePlay();

  // Properties: any value is stored as given, unclamped; loading checks them.
  const std::string& Name() const { return name; }
  void SetName(std::string value);
  engine::Date LastTimeMission() const { return lastTimeMission; }
  void SetLastTimeMission(engine::Date value);
  int RumbleMap() const { return rumbleMap; }
  void SetRumbleMap(int value);
  int OneForAllFloor() const { return oneForAllFloor; }
  void SetOneForAllFloor(int value);
  int UsedMap() const { return usedMap; }
  void SetUsedMap(int value);
  int UsedCharacter() const { return usedCharacter; }
  void SetUsedCharacter(int value);
  int Coin() const { return coin; }
  void SetCoin(int value);
  int Diamond() const { return diamond; }
  void SetDiamond(int value);
  // The live lists: change records in place, then SetCharacter() / SetMissions() to store.
  std::vector<Character>& Characters() { return characters; }
  const std::vector<Character>& Characters() const { return characters; }
  void SetCharacters(std::vector<Character> value);
  std::vector<Mission>& Missions() { return missions; }
  const std::vector<Mission>& Missions() const { return missions; }
  void SetMissions(std::vector<Mission> value);

  // Stores the character list.
  void SetCharacter();
  // Stores the mission list; a set with every reward claimed is replaced at once.
  void SetMissions();
  // Every current mission has both rewards claimed (true for none).
  bool CheckMission() const;
  // Three different random missions from the catalog, stored, and today as the draw's date.
  void ResetMission();
  // One step for every current mission of this id, capped at its target; then SetMissions() if a
  // mission moved (an id not in the set, or one at its target, stores nothing).
  void AdvanceMission(int id);

 protected:
  void OnDestroy() override;

 private:
  void CreateProfile();
  // A stored value that cannot be used is set aside and replaced (SavedValues); a list that
  // reads but breaks a rule is repaired where it can be, with one line on stderr each.
  void LoadProfile();
  // Throws ValueFormatError unless the stored set is missionsPerDraw different catalog rows.
  std::vector<Mission> LoadMissions() const;
  void KeepProgressWithinTargets();
  // Records that do not sit at their catalog positions are rebuilt, keeping what matches by id.
  void LoadCharacters(SavedValues& saved);
  // missionsPerDraw, or the whole catalog when it is smaller.
  int MissionsPerDraw() const;
  engine::Date Today() const;
  engine::SaveBatch& Saves() const;

  int usedMap = 0;
  int usedCharacter = 0;
  std::vector<Character> characters;
  std::vector<Mission> missions;
  int coin = 0;
  int diamond = 0;
  int oneForAllFloor = 0;
  int rumbleMap = 0;
  engine::Date lastTimeMission;
  std::string name;
};
