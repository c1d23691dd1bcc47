/*
 * Checks SavingDataWithJson by saving a small record, comparing the exact file bytes and loading
 * it again, both as plain JSON and scrambled with the fixture's key. Lists are wrapped in an Items
 * object, and loading a list with a default writes that default when the file is missing. Failures
 * surface as FileError for a missing file and ValueFormatError for unfit content.
 */
#include "persistence/SavingDataWithJson.h"

#include "persistence/PersistenceFixture.h"

namespace {

struct Score {
  int points = 0;
  bool best = false;
  friend bool operator==(const Score&, const Score&) = default;
};

// The byte checks below expect points before best, the order of these assignments; swapping them
// changes the files.
void to_json(engine::Json& json, const Score& score) {
  json["points"] = score.points;
  json["best"] = score.best;
}

// at() throws when a field is missing, so an incomplete record isn't quietly filled with default
// values.
void from_json(const engine::Json& json, Score& score) {
  json.at("points").get_to(score.points);
  json.at("best").get_to(score.best);
}

using SavingDataWithJsonTest = PersistenceFixture;

TEST_F(SavingDataWithJsonTest, RecordPlainAndScrambled) {
  SavingDataWithJson::SaveData(Score{7, true}, "plain");
  EXPECT_EQ(FileBytes("plain"), R"({"points":7,"best":true})");
  EXPECT_EQ(SavingDataWithJson::LoadData<Score>("plain"), (Score{7, true}));

  SavingDataWithJson::SaveDataWithEncrypt(Score{-1, false}, "secret");
  EXPECT_EQ(FileBytes("secret"), Scrambled(R"({"points":-1,"best":false})"));
  EXPECT_EQ(SavingDataWithJson::LoadDataWithEncrypt<Score>("secret"), (Score{-1, false}));
}

TEST_F(SavingDataWithJsonTest, ListForms) {
  SavingDataWithJson::SaveListData(std::vector<Score>{}, "empty");
  EXPECT_EQ(FileBytes("empty"), R"({"Items":[]})");
  SavingDataWithJson::SaveListData(std::vector<Score>{{1, false}, {2, true}}, "two");
  EXPECT_EQ(FileBytes("two"), R"({"Items":[{"points":1,"best":false},{"points":2,"best":true}]})");
  EXPECT_EQ(SavingDataWithJson::LoadListData<Score>("two").size(), 2u);
}

TEST_F(SavingDataWithJsonTest, LoadWithDefaultCreatesTheFileOnce) {
  // The second loads below pass an empty default, so getting this list back proves that the first
  // call wrote the file.
  const std::vector<Score> defaults{{3, true}};
  EXPECT_EQ(SavingDataWithJson::LoadListDataWithDecrypt("list", defaults), defaults);
  EXPECT_EQ(FileBytes("list"), Scrambled(R"({"Items":[{"points":3,"best":true}]})"));
  // The second call reads the file, not the default.
  EXPECT_EQ(SavingDataWithJson::LoadListDataWithDecrypt<Score>("list", {}), defaults);

  EXPECT_EQ(SavingDataWithJson::LoadListData("plainList", defaults), defaults);
  EXPECT_EQ(SavingDataWithJson::LoadListData<Score>("plainList", {}), defaults);
}

TEST_F(SavingDataWithJsonTest, MissingAndMismatchedFilesFail) {
  EXPECT_THROW(SavingDataWithJson::LoadData<Score>("missing"), engine::FileError);
  EXPECT_THROW(SavingDataWithJson::LoadListData<Score>("missing"), engine::FileError);
  // Valid JSON with a text where a number belongs, so the parse succeeds and the conversion fails.
  WriteFileBytes("wrong", R"({"points":"many","best":true})");
  EXPECT_THROW(SavingDataWithJson::LoadData<Score>("wrong"), ValueFormatError);
}

TEST_F(SavingDataWithJsonTest, AssetGoesToTheGivenPath) {
  // A second temporary folder shows that the path is taken as given and not joined to the data
  // directory.
  testing_support::TemporaryDirectory elsewhere;
  SavingDataWithJson::SaveAsset(Score{4, false}, elsewhere / "asset.json");
  EXPECT_EQ(engine::Files::ReadAll(elsewhere / "asset.json"), R"({"points":4,"best":false})");
  EXPECT_FALSE(engine::Files::Exists(dir / "asset.json"));
}

}  // namespace
