/*
 * Loads content through LoadCatalogs and LoadProfileSettings and checks both ends: the game's real
 * files keep their rules, and a small made-up set, broken in one place at a time, is refused with
 * a message that names the place. ValidFiles builds that set; the BrokenCatalogs fixture writes it
 * to a temporary folder and turns a ContentError into text. The last test starts a GameManager
 * from the real content, with its services registered in the scene beforehand, and puts back the
 * static settings it touched.
 */
#include "builders/Catalogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/ProfileRandom.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"
#include "platform/io/SaveBatch.h"
#include "profile/GameManager.h"
#include "builders/Services.h"
#include "support/TemporaryDirectory.h"

namespace {

using engine::Json;
const std::string gameData = std::string(KP_CONTENT_DIR) + "/data";

TEST(GameContent, EveryCatalogValidates) {
  GameCatalogs catalogs = LoadCatalogs(gameData);
  const auto& characters = catalogs.characterData.characterData;
  ASSERT_GE(characters.size(), 12u);
  std::map<Cost, int> sold;
  // Characters at price 0 are not for sale and stay out of the count. A cost that no row uses
  // reads as 0, since operator[] creates the missing entry.
  for (const auto& row : characters)
    if (row.price > 0) ++sold[row.cost];
  EXPECT_GE(sold[Cost::Coin], 3);
  EXPECT_GE(sold[Cost::Diamond], 3);
  EXPECT_GE(sold[Cost::Video], 3);

  // The last map row is the random choice and no arena of its own, which is why eight rows go with
  // seven arenas.
  EXPECT_EQ(catalogs.mapData.mapData.back().mapName, "Random");
  EXPECT_GE(catalogs.playerNameData.playerNames.size(), 40u);
  // A set drops repeats, so equal sizes mean that each name occurs once.
  std::set<std::string> names(catalogs.playerNameData.playerNames.begin(),
                              catalogs.playerNameData.playerNames.end());
  EXPECT_EQ(names.size(), catalogs.playerNameData.playerNames.size()) << "names repeat";

  // The ladder grows from two pairs and visits seven different arenas.
  int previous = 2;
  std::set<int> arenas;
  EXPECT_EQ(catalogs.rumbleData.rumbleData.front().characterNumber, 2);
  for (size_t i = 0; i < catalogs.rumbleData.rumbleData.size(); ++i) {
    // A step may have as many pairs as the one before it, but not fewer.
    EXPECT_GE(catalogs.rumbleData.rumbleData[i].characterNumber, previous);
    previous = catalogs.rumbleData.rumbleData[i].characterNumber;
    // The reward row at the same index names the arena of the step, so both catalogs must be in
    // ladder order.
    arenas.insert(catalogs.rumbleRewardData.rumbleRewardData[i].mapId);
  }
  EXPECT_EQ(arenas.size(), 7u);

  ProfileSettings settings = LoadProfileSettings(gameData);
  EXPECT_EQ(settings.scramblingKey.size(), 6u);
}

TEST(GameContent, ArtPathsFollowTheSlugConvention) {
  GameCatalogs catalogs = LoadCatalogs(gameData);
  for (const auto& row : catalogs.characterData.characterData) {
    // Stops the test here if a sprite is missing, as the lines below index all three.
    ASSERT_EQ(row.sprites.size(), 3u);
    // Keeps the slash: "a/b/portrait.svg" gives "a/b/". The sprites must lie in that same folder,
    // in the order head, leg, foot.
    const std::string folder = row.shopImage.substr(0, row.shopImage.rfind('/') + 1);
    EXPECT_EQ(row.shopImage, folder + "portrait.svg");
    EXPECT_EQ(row.sprites[0], folder + "head.svg");
    EXPECT_EQ(row.sprites[1], folder + "leg.svg");
    EXPECT_EQ(row.sprites[2], folder + "foot.svg");
  }
}

// A small valid set of content files; each case breaks one rule.
std::map<std::string, Json> ValidFiles() {
  auto reward = [](const char* type, int value) { return Json{{"reward", type}, {"value", value}}; };
  Json characters = Json::array();
  // The prices come out as 0, 2 and 4. The first character has to be free and the one paid by
  // video must not be, so this formula satisfies both rules.
  for (int i = 0; i < 3; ++i)
    characters.push_back({{"id", i}, {"characterName", "C"}, {"cost", i == 2 ? "Video" : "Coin"},
                          {"price", i * 2}, {"shopImage", "p.svg"},
                          {"sprites", {"h.svg", "l.svg", "f.svg"}}});
  Json maps = Json::array();
  // Seven arenas and the random entry behind them; the loader refuses a list of seven.
  for (int i = 0; i < 8; ++i)
    maps.push_back({{"item", i}, {"mapName", "M"}, {"shopImage", ""}, {"changeMapIcon", "i.svg"},
                    {"changedMapIcon", "s.svg"}, {"changeMapImage", "p.svg"}});
  Json missions = Json::array();
  for (int i = 0; i < 17; ++i)
    missions.push_back({{"id", i}, {"missionName", "T"}, {"description", ""}, {"value", 1},
                        {"coinReward", 5}, {"gemReward", 1}});
  Json steps = Json::array(), stepRewards = Json::array(), floors = Json::array();
  // The rungs get 2 + i / 2 in whole numbers: 2, 2, 3, 3, 4, 4 and 5. That starts at 2, never
  // shrinks and stays within the limit of 6.
  for (int i = 0; i < 7; ++i) {
    steps.push_back({{"id", i}, {"characterNumber", 2 + i / 2}});
    stepRewards.push_back({{"level", i}, {"mapId", i}, {"rewardSprite", ""},
                           {"rewards", Json::array({reward("Coin", 10)})}});
  }
  // Levels count from 0 but teams from 1, so the four floors have 1 to 4.
  for (int i = 0; i < 4; ++i)
    floors.push_back({{"level", i}, {"team", i + 1},
                      {"rewards", Json::array({reward("Coin", 10), reward("Diamond", 1)})}});
  // Keyed by file name, so a case can pick the one document it breaks while Write stores them all.
  return {
      {"characters.json", {{"characterData", characters}}},
      {"maps.json", {{"mapData", maps}}},
      {"missions.json", {{"missionData", missions}}},
      {"rumble.json", {{"rumbleData", steps}}},
      {"rumble_rewards.json", {{"rumbleRewardData", stepRewards}}},
      {"one_for_all_rewards.json", {{"oneForAllRewardData", floors}}},
      {"player_names.json", {{"playerNames", {"Ada", "Bo"}}}},
      {"profile.json", {{"scramblingKey", "abcdef"}, {"gameManagerKey", "P"}, {"uiKey", "U"}}},
  };
}

class BrokenCatalogs : public ::testing::Test {
 protected:
  // The loaders' complaint about the folder, or "" when they accept it.
  std::string Complaint() const {
    // The catalogs load first, so a complaint about one of them hides whatever is wrong in
    // profile.json. A case should therefore break a single file.
    try {
      LoadCatalogs(dir.path().string());
      LoadProfileSettings(dir.path().string());
    } catch (const engine::ContentError& e) {
      return e.what();
    }
    return "";
  }
  // Overwrites the files of the same names, so writing a full set also repairs what an earlier
  // case broke.
  void Write(const std::map<std::string, Json>& files) {
    for (const auto& [name, json] : files) engine::Files::WriteAtomic(dir / name, json.dump());
  }
  testing_support::TemporaryDirectory dir;
};

TEST_F(BrokenCatalogs, TheFixtureItselfIsValid) {
  // Guards the tests below: if the set itself were refused, a broken case would draw its complaint
  // for the wrong reason.
  Write(ValidFiles());
  GameCatalogs catalogs = LoadCatalogs(dir.path().string());
  EXPECT_EQ(catalogs.characterData.characterData[2].cost, Cost::Video);
  EXPECT_EQ(catalogs.oneForAllRewardData.oneForAllRewardData[3].rewards[1].reward, RewardType::Diamond);
  EXPECT_EQ(LoadProfileSettings(dir.path().string()).uiKey, "U");
}

TEST_F(BrokenCatalogs, MessageNamesTheFileTheRowAndTheRule) {
  struct Case {
    const char* file;
    std::function<void(Json&)> breakIt;
    std::vector<std::string> said;  // fragments the message must hold
  };
  // The edits work on the parsed document. Erasing row 7 of the eight maps leaves seven, hence
  // "found 7" in the message. The price 18446744073709551615 is the largest unsigned 64-bit
  // number; it has to be refused, since a signed type of that size would turn it into -1.
  const Case cases[] = {
      {"characters.json", [](Json& j) { j["characterData"][1]["id"] = 5; },
       {"characters.json, characterData[1].id: must equal the row's position 1, found 5"}},
      {"characters.json", [](Json& j) { j["characterData"][0]["price"] = 10; },
       {"characters.json, characterData[0]: ", "price 0"}},
      {"characters.json", [](Json& j) { j["characterData"][2]["cost"] = "Gold"; },
       {"characterData[2].cost: must be one of Coin, Diamond, Video, not \"Gold\""}},
      {"characters.json", [](Json& j) { j["characterData"][1]["sprites"].erase(0); },
       {"characterData[1].sprites: needs one sprite per fighter part (3)"}},
      {"characters.json", [](Json& j) { j["characterData"][1].erase("characterName"); },
       {"characterData[1]: needs \"characterName\""}},
      {"characters.json", [](Json& j) { j["characterData"][2]["price"] = 0; }, {"characterData[2].price: ", "video"}},
      {"characters.json", [](Json& j) { j["characterData"][1]["price"] = 18446744073709551615ull; },
       {"characterData[1].price: must be a whole number"}},
      {"maps.json", [](Json& j) { j["mapData"].erase(7); }, {"maps.json, mapData: ", "random", "found 7"}},
      {"missions.json", [](Json& j) { j["missionData"].erase(16); }, {"missions.json, missionData: ", "0 to 16"}},
      {"missions.json", [](Json& j) { j["missionData"][4]["value"] = 0; }, {"missionData[4].value: ", "target"}},
      {"missions.json", [](Json& j) { j["missionData"][3]["coinReward"] = "lots"; },
       {"missionData[3].coinReward: must be a whole number"}},
      {"rumble.json", [](Json& j) { j["rumbleData"].push_back(j["rumbleData"][0]); },
       {"rumble.json, rumbleData: ", "7 ladder steps; found 8"}},
      {"rumble.json", [](Json& j) { j["rumbleData"][0]["characterNumber"] = 1; },
       {"rumble.json, rumbleData[0].characterNumber: ", "2"}},
      {"rumble.json", [](Json& j) { j["rumbleData"][6]["characterNumber"] = 7; },
       {"rumble.json, rumbleData[6].characterNumber: ", "at most 6"}},
      {"rumble_rewards.json", [](Json& j) { j["rumbleRewardData"][6]["mapId"] = 7; },
       {"rumbleRewardData[6].mapId: must be a whole number from 0 to 6"}},
      {"rumble_rewards.json", [](Json& j) { j["rumbleRewardData"][2]["rewards"] = Json::array(); },
       {"rumbleRewardData[2].rewards: needs at least 1 entry"}},
      {"rumble_rewards.json", [](Json& j) { j["rumbleRewardData"][2]["rewards"][0]["reward"] = "Gem"; },
       {"rumbleRewardData[2].rewards[0].reward: must be one of Coin, Diamond"}},
      {"one_for_all_rewards.json", [](Json& j) { j["oneForAllRewardData"].erase(3); },
       {"one_for_all_rewards.json, oneForAllRewardData: ", "4 floors"}},
      {"one_for_all_rewards.json", [](Json& j) { j["oneForAllRewardData"][1]["team"] = 5; },
       {"oneForAllRewardData[1].team: must be a whole number from 1 to 4"}},
      {"player_names.json", [](Json& j) { j["playerNames"][1] = ""; }, {"player_names.json, playerNames[1]: must not be empty"}},
      {"player_names.json", [](Json& j) { j.erase("playerNames"); }, {"player_names.json: needs \"playerNames\""}},
      {"profile.json", [](Json& j) { j["scramblingKey"] = "abc"; }, {"profile.json, scramblingKey: must be six ASCII characters"}},
      {"profile.json", [](Json& j) { j["uiKey"] = "P"; }, {"profile.json, uiKey: must differ"}},
  };
  for (const Case& c : cases) {
    auto files = ValidFiles();
    // operator[] adds a document for an unknown name, so the file of a case must match a key of
    // ValidFiles exactly, or the real document stays unbroken.
    c.breakIt(files[c.file]);
    Write(files);
    const std::string complaint = Complaint();
    EXPECT_NE(complaint, "") << c.file << ": the broken file was accepted";
    // The fragments are looked for one by one, so the wording between them may change without
    // touching the cases.
    for (const std::string& fragment : c.said)
      EXPECT_NE(complaint.find(fragment), std::string::npos)
          << "message: " << complaint << "\nmissing: " << fragment;
  }
}

TEST_F(BrokenCatalogs, MissingOrUnparsableFileIsNamed) {
  Write(ValidFiles());
  engine::Files::WriteAtomic(dir / "maps.json", "{\"mapData\": [");
  EXPECT_NE(Complaint().find("maps.json: is not valid JSON"), std::string::npos) << Complaint();
  // Restores maps.json first; otherwise its complaint could come before the one about
  // missions.json.
  Write(ValidFiles());
  std::filesystem::remove(dir / "missions.json");
  EXPECT_NE(Complaint().find("missions.json: cannot be read"), std::string::npos) << Complaint();
}

TEST(ProfileService, StartsTheProfileFromTheGameContent) {
  testing_support::TemporaryDirectory saves;
  engine::Files::SetDataDirectory(saves.path());
  {
    // The block gives these objects an end before the data directory is reset below. The batch
    // comes first because the store and the scene use it, so it has to be destroyed after them.
    engine::SaveBatch batch;
    engine::PreferenceStore preferences(saves / "preferences.json", batch);
    engine::Device device;
    // A fixed seed, so that whatever the profile draws at random is the same on each run.
    engine::ProfileRandom random(3);
    engine::Scene scene;
    scene.SetService(&preferences);
    scene.SetService(&batch);
    scene.SetService(&device);
    scene.SetService(&random);

    GameManager& gm = CreateProfileService(scene, gameData);
    gm.OnStart();
    // Ends the first frame by hand, so that what OnStart saved is written out before the checks.
    batch.Flush();
    ProfileSettings settings = LoadProfileSettings(gameData);
    EXPECT_EQ(GameManager::ins.get(), &gm);
    EXPECT_EQ(gm.key, settings.gameManagerKey);
    EXPECT_TRUE(preferences.HasKey(settings.gameManagerKey));
    EXPECT_EQ(gm.Characters().size(), gm.characterData.characterData.size());
    // Creating the service has set the content's scrambling key on EncryptHelper. The key is
    // static, so the end of the test puts the default back for the tests that follow.
    EXPECT_EQ(EncryptHelper::key(), settings.scramblingKey);
    EXPECT_EQ(EncryptHelper::LoadString(GameManager::name_key), "NoName");

    // A scene reload builds it again: the first profile stays.
    gm.SetCoin(9);
    GameManager& newcomer = CreateProfileService(scene, gameData);
    newcomer.OnStart();
    EXPECT_EQ(GameManager::ins.get(), &gm);
    // The newcomer is only marked for destruction, so the reference to it can still be used here.
    EXPECT_TRUE(newcomer.object().destroyPending());
    // The nine coins were set on the first manager, so reading them through ins shows that its
    // profile survived the second start.
    EXPECT_EQ(GameManager::ins->Coin(), 9);
  }
  engine::Files::SetDataDirectory({});
  EncryptHelper::SetKey(EncryptHelper::defaultKey);
}

}  // namespace
