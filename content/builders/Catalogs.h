#pragma once
#include <string>
#include <vector>

#include "profile/CharacterData.h"
#include "profile/MapData.h"
#include "profile/MissionData.h"
#include "profile/OneForAllRewardData.h"
#include "profile/PlayerNameData.h"
#include "profile/ProfileSettings.h"
#include "profile/RumbleData.h"
#include "profile/RumbleRewardData.h"
#include "platform/io/ContentReader.h"

class GameManager;

// Every catalog of the game, as read from the content data folder.
struct GameCatalogs {
  CharacterData characterData;
  MapData mapData;
  MissionData missionData;
  RumbleData rumbleData;
  RumbleRewardData rumbleRewardData;
  OneForAllRewardData oneForAllRewardData;
  PlayerNameData playerNameData;
};

// The shape and count rules every catalog must meet.
struct CatalogRules {
  static constexpr int fighterRenderers = 3;  // head, leg, foot
  static constexpr int arenas = 7;            // the random row follows at position 7
  static constexpr int rumbleSteps = 7;
  static constexpr int rumbleTeams = 6;       // the most pairs a rumble arena holds
  static constexpr int oneForAllFloors = 4;
  static constexpr int oneForAllBouts = 4;
  static constexpr int missionsPerDraw = 3;
  static constexpr int missionEvents = 17;    // ids 0 to 16 are advanced by game events
};

// Reads characters.json, maps.json, missions.json, rumble.json, rumble_rewards.json,
// one_for_all_rewards.json and player_names.json from `dataDirectory` and checks every rule.
// Throws engine::ContentError naming the file, the value's path and the rule.
GameCatalogs LoadCatalogs(const std::string& dataDirectory);
// The catalog files LoadCatalogs reads, in its order.
const std::vector<std::string>& CatalogFileNames();
// One of those files, already open (its name says which), into its part of `into`.
void ReadCatalogFile(const engine::ContentReader& file, GameCatalogs& into);
// profile.json; engine::ContentError as above.
ProfileSettings LoadProfileSettings(const std::string& dataDirectory);
ProfileSettings ReadProfileSettings(const engine::ContentReader& file);
// Hands the catalogs to the profile.
void AssignCatalogs(GameManager& gameManager, const GameCatalogs& catalogs);
