/*
 * Turns the JSON content files into the game's catalogs and stops at the first value that breaks a
 * rule. Each reader opens its own file, checks how many rows it has, then checks and fills one
 * entry per row in file order, so an entry's index is its row number. A failed check throws, so
 * LoadCatalogs returns either a complete set or nothing. AssignCatalogs then hands that set to the
 * GameManager. LoadProfileSettings stands apart: it reads a single object whose members may be
 * left out.
 */
#include "scene/Catalogs.h"

#include "profile/GameManager.h"
#include "scene/CatalogsReader.h"

namespace {

using engine::Json;

// Works for any reward type with a reward kind and a value, which lets the rumble and one-for-all
// files share it. The index is that of the outer row, so an error inside the list names the row,
// not the entry's place in the list.
template <class Reward>
std::vector<Reward> ReadRewards(const CatalogsReader& file, const Json& row, size_t index) {
  std::vector<Reward> rewards;
  const Json& list = file.Array(row, index, "rewards");
  // FailRow throws and never returns, so the code after each check can rely on the rule it tested.
  if (list.empty()) file.FailRow(index, "\"rewards\" must hold at least one reward");
  for (const Json& entry : list) {
    Reward reward;
    reward.reward = file.Named<RewardType>(entry, index, "reward",
                                           {{"Coin", RewardType::Coin}, {"Diamond", RewardType::Diamond}});
    reward.value = file.Int(entry, index, "value");
    if (reward.value <= 0) file.FailRow(index, "a reward's \"value\" must be above 0");
    rewards.push_back(reward);
  }
  return rewards;
}

// Tests only that a path was given; it does not look for the file. Members that may be empty, such
// as shopImage in the maps, are read without this call.
void RequireArt(const CatalogsReader& file, size_t index, const char* member, const std::string& path) {
  if (path.empty()) file.FailRow(index, std::string("\"") + member + "\" must name an art file");
}

CharacterData ReadCharacters(const std::string& dir) {
  CatalogsReader file(dir, "characters.json");
  const Json& rows = file.List("characterData");
  if (rows.empty()) file.Fail("needs at least one character");
  CharacterData data;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Json& row = rows[i];
    CharacterInformation info;
    // The id in the file must match the row's place, so an id can be used as an index into
    // characterData. Moving or inserting a row means renumbering the ones after it.
    file.RequirePositionId(row, i, "id");
    info.id = static_cast<int>(i);
    info.characterName = file.Text(row, i, "characterName");
    if (info.characterName.empty()) file.FailRow(i, "\"characterName\" must not be empty");
    info.cost = file.Named<Cost>(row, i, "cost",
                                 {{"Coin", Cost::Coin}, {"Diamond", Cost::Diamond}, {"Video", Cost::Video}});
    info.price = file.Int(row, i, "price");
    if (info.price < 0) file.FailRow(i, "\"price\" must not be negative");
    // Both conditions are tied to row 0, so another character can be put first only if it costs
    // Coin with price 0.
    if (i == 0 && (info.cost != Cost::Coin || info.price != 0))
      file.FailRow(i, "the first character is everyone's from the start: cost Coin, price 0");
    // For Video the price counts videos, so 0 is refused here, although a later character with
    // cost Coin or Diamond may have price 0.
    if (info.cost == Cost::Video && info.price < 1)
      file.FailRow(i, "a character sold for videos needs at least one video");
    info.shopImage = file.Text(row, i, "shopImage");
    RequireArt(file, i, "shopImage", info.shopImage);
    info.sprites = file.Texts(row, i, "sprites");
    // This is a minimum: further sprites are accepted and kept in the list.
    if (static_cast<int>(info.sprites.size()) < CatalogRules::fighterRenderers)
      file.FailRow(i, "\"sprites\" needs one sprite per fighter part (" +
                          std::to_string(CatalogRules::fighterRenderers) + ")");
    // info is built afresh for each row and not used after this, so its strings can be moved out.
    data.characterData.push_back(std::move(info));
  }
  return data;
}

MapData ReadMaps(const std::string& dir) {
  CatalogsReader file(dir, "maps.json");
  const Json& rows = file.List("mapData");
  // The count is exact because the rows are told apart by position: indices 0 to arenas - 1 are
  // the arenas, and index arenas is the random-arena row. Adding an arena means raising
  // CatalogRules::arenas and keeping the random row last.
  if (static_cast<int>(rows.size()) != CatalogRules::arenas + 1)
    file.Fail("needs the " + std::to_string(CatalogRules::arenas) +
              " arenas and then the random-arena row, " + std::to_string(CatalogRules::arenas + 1) +
              " rows; found " + std::to_string(rows.size()));
  MapData data;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Json& row = rows[i];
    MapInformation info;
    // Only has to be an integer; unlike a character's or mission's id it is not compared with the
    // row's position.
    info.item = file.Int(row, i, "item");
    info.mapName = file.Text(row, i, "mapName");
    if (info.mapName.empty()) file.FailRow(i, "\"mapName\" must not be empty");
    // May be empty, unlike the three images below.
    info.shopImage = file.Text(row, i, "shopImage");
    info.changeMapIcon = file.Text(row, i, "changeMapIcon");
    RequireArt(file, i, "changeMapIcon", info.changeMapIcon);
    info.changedMapIcon = file.Text(row, i, "changedMapIcon");
    RequireArt(file, i, "changedMapIcon", info.changedMapIcon);
    info.changeMapImage = file.Text(row, i, "changeMapImage");
    RequireArt(file, i, "changeMapImage", info.changeMapImage);
    data.mapData.push_back(std::move(info));
  }
  return data;
}

MissionData ReadMissions(const std::string& dir) {
  CatalogsReader file(dir, "missions.json");
  const Json& rows = file.List("missionData");
  // Only a lower limit: ids 0 to missionEvents - 1 must exist, and rows after them are accepted as
  // well.
  if (static_cast<int>(rows.size()) < CatalogRules::missionEvents)
    file.Fail("needs a row for each mission the game advances, ids 0 to " +
              std::to_string(CatalogRules::missionEvents - 1) + "; found " + std::to_string(rows.size()));
  MissionData data;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Json& row = rows[i];
    MissionInfo info;
    file.RequirePositionId(row, i, "id");
    info.id = static_cast<int>(i);
    info.missionName = file.Text(row, i, "missionName");
    if (info.missionName.empty()) file.FailRow(i, "\"missionName\" must not be empty");
    info.description = file.Text(row, i, "description");
    info.value = file.Int(row, i, "value");
    // A target of 0 or less is refused, while the rewards below may be 0, so a mission can pay in
    // one currency only, or in none.
    if (info.value < 1) file.FailRow(i, "\"value\" (the target) must be at least 1");
    info.coinReward = file.Int(row, i, "coinReward");
    info.gemReward = file.Int(row, i, "gemReward");
    if (info.coinReward < 0 || info.gemReward < 0) file.FailRow(i, "rewards must not be negative");
    data.missionData.push_back(std::move(info));
  }
  return data;
}

RumbleData ReadRumble(const std::string& dir) {
  CatalogsReader file(dir, "rumble.json");
  const Json& rows = file.List("rumbleData");
  // ReadRumbleRewards demands the same count, so a ladder step's index is valid in both lists.
  // Changing rumbleSteps means editing both files.
  if (static_cast<int>(rows.size()) != CatalogRules::rumbleSteps)
    file.Fail("needs " + std::to_string(CatalogRules::rumbleSteps) + " ladder steps; found " +
              std::to_string(rows.size()));
  RumbleData data;
  for (size_t i = 0; i < rows.size(); ++i) {
    RumbleInfo info;
    info.id = file.Int(rows[i], i, "id");
    info.characterNumber = file.Int(rows[i], i, "characterNumber");
    // The number includes the player's own pair: 2 means one opposing pair, 4 means three.
    if (info.characterNumber < 2)
      file.FailRow(i, "\"characterNumber\" counts the player's pair and at least one other: 2 or more");
    data.rumbleData.push_back(info);
  }
  return data;
}

RumbleRewardData ReadRumbleRewards(const std::string& dir) {
  CatalogsReader file(dir, "rumble_rewards.json");
  const Json& rows = file.List("rumbleRewardData");
  if (static_cast<int>(rows.size()) != CatalogRules::rumbleSteps)
    file.Fail("needs one row per ladder step, " + std::to_string(CatalogRules::rumbleSteps) +
              "; found " + std::to_string(rows.size()));
  RumbleRewardData data;
  for (size_t i = 0; i < rows.size(); ++i) {
    RumbleRewardInfo info;
    info.level = file.Int(rows[i], i, "level");
    info.mapId = file.Int(rows[i], i, "mapId");
    // The upper limit leaves out index arenas, so a ladder step cannot name the random-arena row
    // of maps.json.
    if (info.mapId < 0 || info.mapId >= CatalogRules::arenas)
      file.FailRow(i, "\"mapId\" must be an arena id, 0 to " + std::to_string(CatalogRules::arenas - 1));
    // Must be present and a text, but an empty one passes.
    info.rewardSprite = file.Text(rows[i], i, "rewardSprite");
    info.rewards = ReadRewards<RumbleReward>(file, rows[i], i);
    data.rumbleRewardData.push_back(std::move(info));
  }
  return data;
}

OneForAllRewardData ReadOneForAllRewards(const std::string& dir) {
  CatalogsReader file(dir, "one_for_all_rewards.json");
  const Json& rows = file.List("oneForAllRewardData");
  if (static_cast<int>(rows.size()) != CatalogRules::oneForAllFloors)
    file.Fail("needs " + std::to_string(CatalogRules::oneForAllFloors) + " floors; found " +
              std::to_string(rows.size()));
  OneForAllRewardData data;
  for (size_t i = 0; i < rows.size(); ++i) {
    OnForAllRewardInfo info;
    info.level = file.Int(rows[i], i, "level");
    info.team = file.Int(rows[i], i, "team");
    // The team value may differ from floor to floor, but it cannot go above oneForAllBouts, and 0
    // is refused because a floor needs at least one bout to win.
    if (info.team < 1 || info.team > CatalogRules::oneForAllBouts)
      file.FailRow(i, "\"team\" is the number of bouts to win, 1 to " +
                          std::to_string(CatalogRules::oneForAllBouts));
    info.rewards = ReadRewards<OneForAllReward>(file, rows[i], i);
    data.oneForAllRewardData.push_back(std::move(info));
  }
  return data;
}

PlayerNameData ReadPlayerNames(const std::string& dir) {
  CatalogsReader file(dir, "player_names.json");
  const Json& rows = file.List("playerNames");
  if (rows.empty()) file.Fail("needs at least one name");
  PlayerNameData data;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The rows here are bare texts, not objects, so the reader's Text, which looks up a member,
    // does not fit. The type is tested first because get on another type would throw the JSON
    // library's own error instead of a CatalogsError that names the row.
    if (!rows[i].is_string() || rows[i].get<std::string>().empty())
      file.FailRow(i, "a name must be a text that is not empty");
    data.playerNames.push_back(rows[i].get<std::string>());
  }
  return data;
}

}  // namespace

// The readers do not see each other's results. The files agree only because they are checked
// against the same CatalogRules counts, so a change to one of those must be followed in every file
// that depends on it.
GameCatalogs LoadCatalogs(const std::string& dataDirectory) {
  GameCatalogs catalogs;
  catalogs.characterData = ReadCharacters(dataDirectory);
  catalogs.mapData = ReadMaps(dataDirectory);
  catalogs.missionData = ReadMissions(dataDirectory);
  catalogs.rumbleData = ReadRumble(dataDirectory);
  catalogs.rumbleRewardData = ReadRumbleRewards(dataDirectory);
  catalogs.oneForAllRewardData = ReadOneForAllRewards(dataDirectory);
  catalogs.playerNameData = ReadPlayerNames(dataDirectory);
  return catalogs;
}

// Members may be missing, but the file may not: the reader's constructor throws if it cannot be
// read.
ProfileSettings LoadProfileSettings(const std::string& dataDirectory) {
  CatalogsReader file(dataDirectory, "profile.json");
  const Json& root = file.root();
  ProfileSettings settings;
  // Leaves out untouched when the member is absent. A member that is present must hold a proper
  // text, so writing "" is an error and not a way to ask for the default.
  auto text = [&](const char* member, std::string& out) {
    auto it = root.find(member);
    if (it == root.end()) return;  // the default stands
    if (!it->is_string() || it->get<std::string>().empty())
      file.Fail(std::string("\"") + member + "\" must be a text that is not empty");
    out = it->get<std::string>();
  };
  text("scramblingKey", settings.scramblingKey);
  text("gameManagerKey", settings.gameManagerKey);
  text("uiKey", settings.uiKey);
  // The rules run after all three members are read, so they test the final mix of file values and
  // defaults. A file that sets only uiKey still fails if that text equals the default
  // gameManagerKey.
  if (!EncryptHelper::IsKey(settings.scramblingKey))
    file.Fail("\"scramblingKey\" must be six ASCII characters");
  if (settings.uiKey == settings.gameManagerKey)
    file.Fail("\"uiKey\" must differ from \"gameManagerKey\": the profile writes its key first");
  return settings;
}

// Each catalog is handed over by its own line, so a member added to GameCatalogs also needs one
// here, or the manager keeps what it had.
void AssignCatalogs(GameManager& gameManager, const GameCatalogs& catalogs) {
  gameManager.missionData = catalogs.missionData;
  gameManager.characterData = catalogs.characterData;
  gameManager.mapData = catalogs.mapData;
  gameManager.rumbleData = catalogs.rumbleData;
  gameManager.oneForAllRewardData = catalogs.oneForAllRewardData;
  gameManager.rumbleRewardData = catalogs.rumbleRewardData;
  gameManager.playerNameData = catalogs.playerNameData;
}
