/*
 * Turns the JSON files of the content folder into the catalogs and profile settings the game runs
 * on, checking each rule while reading so that a bad value is reported at its own place in the
 * file. A table pairs each catalog file name with the function that reads it; loading walks that
 * table and lets every reader fill its own part of one shared GameCatalogs. The readers append
 * rows and never clear, so they expect to start from an empty one. Handing the result to the
 * GameManager is a separate last step, and the profile settings take their own path, with defaults
 * for members left out.
 */
#include "builders/Catalogs.h"

#include <cassert>
#include <climits>

#include "platform/io/Files.h"
#include "profile/GameManager.h"

namespace {

using engine::ContentNode;
using engine::ContentReader;

// A template because the rumble and one-for-all rewards are separate types that share the fields
// reward and value.
template <class Reward>
std::vector<Reward> ReadRewards(const ContentNode& row) {
  std::vector<Reward> rewards;
  for (const ContentNode& entry : row.Member("rewards").Items(1)) {
    Reward reward;
    reward.reward = entry.Member("reward").Named<RewardType>({{"Coin", RewardType::Coin}, {"Diamond", RewardType::Diamond}});
    reward.value = entry.Member("value").Int(1);
    rewards.push_back(reward);
  }
  return rewards;
}

// Ids are positions: the profile and the screens index the catalog with them.
int PositionId(const ContentNode& row, size_t index) {
  const ContentNode id = row.Member("id");
  const int value = id.Int();
  // Row 2 must carry id 2; ids 0, 1, 1 fail at the third row, so duplicates, gaps and reordered
  // rows are all refused. Negatives are tested first because the cast would wrap them to huge
  // values.
  if (value < 0 || static_cast<size_t>(value) != index)
    id.Fail("must equal the row's position " + std::to_string(index) + ", found " + std::to_string(value));
  return value;
}

// A whole number of at least `min`, the rule saying what the number counts.
int Count(const ContentNode& node, int min, const std::string& meaning) {
  // The type is tested before the value is fetched, so 2.5 or a string gets this message too. The
  // comparison is made in long long, so a number too large for int is not cut down before it is
  // compared.
  if (!node.json().is_number_integer() || node.json().get<long long>() < min)
    node.Fail("is " + meaning + ": a whole number of at least " + std::to_string(min));
  return node.Int(min);
}

// For images that must be present; members that may be empty are read with Text() directly, as the
// maps' shopImage is.
std::string Art(const ContentNode& row, const char* member) {
  const ContentNode path = row.Member(member);
  if (path.Text().empty()) path.Fail("must name an art file");
  return path.Text();
}

void ReadCharacters(const ContentNode& root, GameCatalogs& into) {
  const auto rows = root.Member("characterData").Items(1);
  CharacterData& data = into.characterData;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ContentNode& row = rows[i];
    CharacterInformation info;
    info.id = PositionId(row, i);
    info.characterName = row.Member("characterName").NonEmptyText();
    info.cost = row.Member("cost").Named<Cost>({{"Coin", Cost::Coin}, {"Diamond", Cost::Diamond}, {"Video", Cost::Video}});
    info.price = row.Member("price").Int(0);
    // Row 0 is also id 0, as PositionId has just checked, so this rule holds for the character
    // with id 0.
    if (i == 0 && (info.cost != Cost::Coin || info.price != 0))
      row.Fail("the first character is everyone's from the start: cost Coin, price 0");
    // With cost Video the price counts videos, so 0 is refused here although a Coin or Diamond
    // price of 0 passes.
    if (info.cost == Cost::Video && info.price < 1) row.Member("price").Fail("a character sold for videos needs at least one video");
    info.shopImage = Art(row, "shopImage");
    const ContentNode sprites = row.Member("sprites");
    for (const ContentNode& sprite : sprites.Items()) info.sprites.push_back(sprite.Text());
    // A minimum only: further sprites are kept, and an empty name still counts as one.
    if (static_cast<int>(info.sprites.size()) < CatalogRules::fighterRenderers)
      sprites.Fail("needs one sprite per fighter part (" + std::to_string(CatalogRules::fighterRenderers) + ")");
    data.characterData.push_back(std::move(info));
  }
}

void ReadMaps(const ContentNode& root, GameCatalogs& into) {
  const ContentNode list = root.Member("mapData");
  const auto rows = list.Items();
  // Exactly 7 + 1 = 8 rows, since the random-arena row is found by its position after the arenas.
  // Unlike a character's id, item is not compared with the row's position.
  if (static_cast<int>(rows.size()) != CatalogRules::arenas + 1)
    list.Fail("needs the " + std::to_string(CatalogRules::arenas) + " arenas and then the random-arena row, " +
              std::to_string(CatalogRules::arenas + 1) + " rows; found " + std::to_string(rows.size()));
  for (const ContentNode& row : rows) {
    MapInformation info;
    info.item = row.Member("item").Int();
    info.mapName = row.Member("mapName").NonEmptyText();
    info.shopImage = row.Member("shopImage").Text();
    info.changeMapIcon = Art(row, "changeMapIcon");
    info.changedMapIcon = Art(row, "changedMapIcon");
    info.changeMapImage = Art(row, "changeMapImage");
    into.mapData.mapData.push_back(std::move(info));
  }
}

void ReadMissions(const ContentNode& root, GameCatalogs& into) {
  const ContentNode list = root.Member("missionData");
  const auto rows = list.Items();
  // A minimum, not an exact count: missions beyond the 17 are accepted, as long as their ids
  // continue the positions from 17 on.
  if (static_cast<int>(rows.size()) < CatalogRules::missionEvents)
    list.Fail("needs a row for each mission the game advances, ids 0 to " +
              std::to_string(CatalogRules::missionEvents - 1) + "; found " + std::to_string(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const ContentNode& row = rows[i];
    MissionInfo info;
    info.id = PositionId(row, i);
    info.missionName = row.Member("missionName").NonEmptyText();
    info.description = row.Member("description").Text();
    // A target of 0 is refused, while either reward may be 0.
    info.value = Count(row.Member("value"), 1, "the target");
    info.coinReward = row.Member("coinReward").Int(0);
    info.gemReward = row.Member("gemReward").Int(0);
    into.missionData.missionData.push_back(std::move(info));
  }
}

void ReadRumble(const ContentNode& root, GameCatalogs& into) {
  const ContentNode list = root.Member("rumbleData");
  const auto rows = list.Items();
  if (static_cast<int>(rows.size()) != CatalogRules::rumbleSteps)
    list.Fail("needs " + std::to_string(CatalogRules::rumbleSteps) + " ladder steps; found " + std::to_string(rows.size()));
  for (const ContentNode& row : rows) {
    RumbleInfo info;
    info.id = row.Member("id").Int();
    const ContentNode teams = row.Member("characterNumber");
    // Together with the check below this allows 2 to 6 pairs. The lower bound goes through Count
    // so the message can say what the number means.
    info.characterNumber = Count(teams, 2, "the player's pair and at least one other");
    if (info.characterNumber > CatalogRules::rumbleTeams)
      teams.Fail("is more pairs than a rumble arena holds: at most " + std::to_string(CatalogRules::rumbleTeams));
    into.rumbleData.rumbleData.push_back(info);
  }
}

void ReadRumbleRewards(const ContentNode& root, GameCatalogs& into) {
  const ContentNode list = root.Member("rumbleRewardData");
  const auto rows = list.Items();
  // The same count as in ReadRumble, so the ladder and its rewards have equal numbers of rows;
  // level itself is not checked against the position.
  if (static_cast<int>(rows.size()) != CatalogRules::rumbleSteps)
    list.Fail("needs one row per ladder step, " + std::to_string(CatalogRules::rumbleSteps) + "; found " +
              std::to_string(rows.size()));
  for (const ContentNode& row : rows) {
    RumbleRewardInfo info;
    info.level = row.Member("level").Int();
    // The range is 0 to 6, which leaves out position 7, the random-arena row: a ladder step has to
    // name a real arena.
    info.mapId = row.Member("mapId").Int(0, CatalogRules::arenas - 1);  // an arena id
    info.rewardSprite = row.Member("rewardSprite").Text();
    info.rewards = ReadRewards<RumbleReward>(row);
    into.rumbleRewardData.rumbleRewardData.push_back(std::move(info));
  }
}

void ReadOneForAllRewards(const ContentNode& root, GameCatalogs& into) {
  const ContentNode list = root.Member("oneForAllRewardData");
  const auto rows = list.Items();
  if (static_cast<int>(rows.size()) != CatalogRules::oneForAllFloors)
    list.Fail("needs " + std::to_string(CatalogRules::oneForAllFloors) + " floors; found " + std::to_string(rows.size()));
  for (const ContentNode& row : rows) {
    OnForAllRewardInfo info;
    info.level = row.Member("level").Int();
    // From 1 to 4, so a floor cannot ask for more wins than there are bouts.
    info.team = row.Member("team").Int(1, CatalogRules::oneForAllBouts);  // bouts to win
    info.rewards = ReadRewards<OneForAllReward>(row);
    into.oneForAllRewardData.oneForAllRewardData.push_back(std::move(info));
  }
}

void ReadPlayerNames(const ContentNode& root, GameCatalogs& into) {
  for (const ContentNode& name : root.Member("playerNames").Items(1))
    into.playerNameData.playerNames.push_back(name.NonEmptyText());
}

struct CatalogFile {
  const char* name;
  void (*read)(const ContentNode& root, GameCatalogs& into);
};

// The order here is the order of CatalogFileNames and so of loading. A new catalog needs a row
// here as well as its reader, or ReadCatalogFile will not recognise its name.
constexpr CatalogFile kCatalogFiles[] = {
    {"characters.json", ReadCharacters},   {"maps.json", ReadMaps},
    {"missions.json", ReadMissions},       {"rumble.json", ReadRumble},
    {"rumble_rewards.json", ReadRumbleRewards}, {"one_for_all_rewards.json", ReadOneForAllRewards},
    {"player_names.json", ReadPlayerNames},
};

}  // namespace

const std::vector<std::string>& CatalogFileNames() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const CatalogFile& file : kCatalogFiles) list.push_back(file.name);
    return list;
  }();
  return names;
}

void ReadCatalogFile(const engine::ContentReader& file, GameCatalogs& into) {
  for (const CatalogFile& known : kCatalogFiles) {
    if (file.fileName() != known.name) continue;
    known.read(file.root(), into);
    // Comes after the reader, once the members it knows have been looked up; ReadProfileSettings
    // keeps the same order.
    file.RefuseUnknownMembers();
    return;
  }
  // Reached only when no table row matches. With NDEBUG defined the assert disappears and the call
  // returns with `into` unchanged.
  assert(false && "not a catalog file");
}

GameCatalogs LoadCatalogs(const std::string& dataDirectory) {
  GameCatalogs catalogs;
  for (const std::string& name : CatalogFileNames())
    ReadCatalogFile(ContentReader(engine::Files::Join(dataDirectory, name)), catalogs);
  return catalogs;
}

ProfileSettings ReadProfileSettings(const engine::ContentReader& file) {
  const ContentNode root = file.root();
  ProfileSettings settings;
  // A member left out keeps its default.
  auto text = [&](const char* member, std::string& out) {
    // Leaving a member out is allowed, but writing it as an empty text is not.
    if (auto node = root.Find(member)) out = node->NonEmptyText();
  };
  text("scramblingKey", settings.scramblingKey);
  text("gameManagerKey", settings.gameManagerKey);
  text("uiKey", settings.uiKey);
  // Checked after the defaults are settled, so the rule applies to the key that will really be
  // used.
  if (!EncryptHelper::IsKey(settings.scramblingKey)) root.Member("scramblingKey").Fail("must be six ASCII characters");
  // The clash can arise with uiKey left out, when gameManagerKey is set to uiKey's default. There
  // is then no uiKey node to blame, so the error is reported on the root.
  if (settings.uiKey == settings.gameManagerKey)
    root.Find("uiKey").value_or(root).Fail("must differ from \"gameManagerKey\": the profile writes its key first");
  file.RefuseUnknownMembers();
  return settings;
}

ProfileSettings LoadProfileSettings(const std::string& dataDirectory) {
  return ReadProfileSettings(ContentReader(engine::Files::Join(dataDirectory, "profile.json")));
}

// Each member of GameCatalogs needs its own line here; one added to the struct but not here would
// be loaded and checked yet never reach the GameManager.
void AssignCatalogs(GameManager& gameManager, const GameCatalogs& catalogs) {
  gameManager.missionData = catalogs.missionData;
  gameManager.characterData = catalogs.characterData;
  gameManager.mapData = catalogs.mapData;
  gameManager.rumbleData = catalogs.rumbleData;
  gameManager.oneForAllRewardData = catalogs.oneForAllRewardData;
  gameManager.rumbleRewardData = catalogs.rumbleRewardData;
  gameManager.playerNameData = catalogs.playerNameData;
}
