#include <optional>

#include "profile/GameManager.h"
#include "profile/ProfileFixture.h"

namespace {

class DamagedProfileTest : public ProfileFixture {
 protected:
  // A returning player with something in every value.
  void MakeProfile() {
    GameManager& gm = Start();
    gm.SetCoin(120);
    gm.SetDiamond(7);
    gm.SetUsedCharacter(1);
    gm.SetUsedMap(2);
    gm.SetRumbleMap(3);
    gm.SetOneForAllFloor(2);
    gm.SetName("Ann");
    gm.Characters()[1].unlocked = true;
    gm.SetCharacter();
    gm.AdvanceMission(gm.Missions()[0].id);
    missionsBefore = gm.Missions();
  }

  std::vector<Mission> missionsBefore;
};

TEST_F(DamagedProfileTest, OnlyTheDamagedValueIsResetAndWrittenBack) {
  struct Case {
    const char* key;
    std::optional<std::string> bytes;  // none: the file is deleted
    std::function<void(GameManager&)> expectReset;
  };
  const Case cases[] = {
      {"Coin Key", std::nullopt, [](GameManager& gm) { EXPECT_EQ(gm.Coin(), 0); }},
      {"Coin Key", (Scrambled("12a")), [](GameManager& gm) { EXPECT_EQ(gm.Coin(), 0); }},
      {"Daimond Key", ("7"),  // not scrambled: reads as a control byte
       [](GameManager& gm) { EXPECT_EQ(gm.Diamond(), 0); }},
      {"Used Character Key", (Scrambled("9")),  // no such row
       [](GameManager& gm) { EXPECT_EQ(gm.UsedCharacter(), 0); }},
      {"Used Map Key", (Scrambled("-1")),
       [](GameManager& gm) { EXPECT_EQ(gm.UsedMap(), 0); }},
      {"Name Key", std::nullopt, [](GameManager& gm) { EXPECT_EQ(gm.Name(), "NoName"); }},
      {"Rumble Map Key", (""),
       [](GameManager& gm) { EXPECT_EQ(gm.RumbleMap(), 0); }},
      {"One For All Floor Key", std::nullopt,
       [](GameManager& gm) { EXPECT_EQ(gm.OneForAllFloor(), 0); }},
      {"Character Key", (Scrambled(R"({"Items":[{"id":0,)")),
       [](GameManager& gm) {
         ASSERT_EQ(gm.Characters().size(), 5u);
         EXPECT_TRUE(gm.Characters()[0].unlocked);
         EXPECT_FALSE(gm.Characters()[1].unlocked);
       }},
      {"Mission Key", (Scrambled(R"({"Items":[{"id":"x"}]})")),
       [](GameManager& gm) {
         ASSERT_EQ(gm.Missions().size(), 3u);
         for (const Mission& m : gm.Missions()) EXPECT_EQ(m.curValue, 0);
       }},
      {"Mission Key", (Scrambled(R"({"Items":[{"id":40,"curValue":0,"claimed":false,"claimed2":false}]})")),
       [](GameManager& gm) {
         ASSERT_EQ(gm.Missions().size(), 3u);
         for (const Mission& m : gm.Missions()) EXPECT_LT(m.id, 4);
       }},
      {"Last Time Mission Key", (Scrambled(R"({"Items":[31,2,2026]})")),
       [](GameManager& gm) { EXPECT_EQ(gm.LastTimeMission(), (engine::Date{2026, 3, 14})); }},
      {"Last Time Mission Key", (Scrambled(R"({"Items":[14,3]})")),
       [](GameManager& gm) { EXPECT_EQ(gm.LastTimeMission(), (engine::Date{2026, 3, 14})); }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove(entry.path());
    MakeProfile();
    if (c.bytes)
      WriteFileBytes(c.key, *c.bytes);
    else
      std::filesystem::remove(dir / c.key);

    testing::internal::CaptureStderr();
    GameManager& gm = Start();
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find(std::string("\"") + c.key + "\""), std::string::npos) << messages;
    c.expectReset(gm);

    // Written back: the next start reads it without complaint.
    EXPECT_TRUE(engine::Files::Exists(dir / c.key));
    // What could not be read is kept aside, byte for byte.
    if (c.bytes) {
      EXPECT_EQ(FileBytes(std::string(c.key) + ".damaged"), *c.bytes);
    }

    // Everything else as it was.
    const std::string key = c.key;
    if (key != "Coin Key") {
      EXPECT_EQ(gm.Coin(), 120);
    }
    if (key != "Daimond Key") {
      EXPECT_EQ(gm.Diamond(), 7);
    }
    if (key != "Used Character Key" && key != "Character Key") {
      EXPECT_EQ(gm.UsedCharacter(), 1);
    }
    if (key != "Used Map Key") {
      EXPECT_EQ(gm.UsedMap(), 2);
    }
    if (key != "Rumble Map Key") {
      EXPECT_EQ(gm.RumbleMap(), 3);
    }
    if (key != "One For All Floor Key") {
      EXPECT_EQ(gm.OneForAllFloor(), 2);
    }
    if (key != "Name Key") {
      EXPECT_EQ(gm.Name(), "Ann");
    }
    if (key != "Character Key") {
      EXPECT_TRUE(gm.Characters()[1].unlocked);
    }
    if (key != "Mission Key") {
      EXPECT_EQ(gm.Missions(), missionsBefore);
    }

    testing::internal::CaptureStderr();
    Start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

TEST_F(DamagedProfileTest, LostFirstRunMarkerKeepsTheSavedProfile) {
  MakeProfile();
  WriteFileBytes("preferences.json", "{broken");
  testing::internal::CaptureStderr();
  GameManager& gm = Start();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("marker"), std::string::npos);
  EXPECT_EQ(gm.Coin(), 120);
  EXPECT_EQ(EncryptHelper::LoadInt("Coin Key"), 120);
  EXPECT_EQ(gm.Missions(), missionsBefore);
  EXPECT_TRUE(run->preferenceStore.HasKey(gm.key));
}

TEST_F(DamagedProfileTest, FailedSaveKeepsTheValueForThisRun) {
  GameManager& gm = Start();
  std::filesystem::create_directory(dir / ".Coin Key.tmp");  // the temporary cannot be made
  testing::internal::CaptureStderr();
  gm.SetCoin(55);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save \"Coin Key\""), std::string::npos);
  EXPECT_EQ(gm.Coin(), 55);
  EXPECT_EQ(EncryptHelper::LoadInt("Coin Key"), 0);
}

}  // namespace
