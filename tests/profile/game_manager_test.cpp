/*
 * Checks the profile over whole runs of the game: what a first run creates, what a returning
 * player gets back, when the daily missions are replaced and how the manager copes with a changed
 * catalog. Setters change the value in memory and queue a save, which reaches the disk when the
 * frame or the run ends, so tests that read files end a frame or start again first. Each Start
 * destroys the previous manager, so anything needed from it later is copied beforehand.
 */
#include "profile/GameManager.h"

#include <set>

#include "profile/ProfileFixture.h"

namespace {

using GameManagerTest = ProfileFixture;

// Passes for three different missions from the catalog, all at zero progress and unclaimed. The
// row count is a parameter because the ids must stay below it.
void ExpectFreshDraw(const GameManager& gm, int catalogRows) {
  const auto& list = gm.Missions();
  ASSERT_EQ(list.size(), 3u);
  std::set<int> ids;
  for (const Mission& m : list) {
    EXPECT_GE(m.id, 0);
    EXPECT_LT(m.id, catalogRows);
    EXPECT_EQ(m, (Mission{m.id, 0, false, false}));
    ids.insert(m.id);
  }
  EXPECT_EQ(ids.size(), 3u);
}

TEST_F(GameManagerTest, FirstRunCreatesEveryValueFile) {
  GameManager& gm = Start({2026, 3, 14});
  EXPECT_TRUE(run->preferenceStore.HasKey(gm.key));
  EXPECT_EQ(run->preferenceStore.GetInt(gm.key, 1), 0);
  for (const char* key : {"Coin Key", "Daimond Key", "Used Map Key", "Used Character Key",
                          "One For All Floor Key", "Rumble Map Key", "Name Key", "Character Key",
                          "Mission Key", "Last Time Mission Key"})
    EXPECT_TRUE(engine::Files::Exists(dir / key)) << key;

  // The exact bytes are pinned from here on, because saved profiles depend on them. The date is
  // stored as day, month, year, and a first run unlocks character 0 alone; renaming or reordering
  // a field would fail here.
  EXPECT_EQ(FileBytes("Coin Key"), Scrambled("0"));
  EXPECT_EQ(FileBytes("Name Key"), Scrambled("NoName"));
  EXPECT_EQ(FileBytes("Last Time Mission Key"), Scrambled(R"({"Items":[14,3,2026]})"));
  EXPECT_EQ(FileBytes("Character Key"),
            Scrambled(R"({"Items":[{"id":0,"videoValue":0,"unlocked":true},)"
                      R"({"id":1,"videoValue":0,"unlocked":false},)"
                      R"({"id":2,"videoValue":0,"unlocked":false},)"
                      R"({"id":3,"videoValue":0,"unlocked":false},)"
                      R"({"id":4,"videoValue":0,"unlocked":false}]})"));
  EXPECT_EQ(gm.Characters().size(), 5u);
  EXPECT_EQ(gm.UsedCharacter(), 0);
  EXPECT_EQ(gm.Coin(), 0);
  EXPECT_EQ(gm.Name(), "NoName");
  EXPECT_EQ(gm.LastTimeMission(), (engine::Date{2026, 3, 14}));
  ExpectFreshDraw(gm, 4);
}

TEST_F(GameManagerTest, ReturningPlayerLoadsEverythingUnchanged) {
  GameManager& first = Start();
  first.SetCoin(250);
  first.SetDiamond(-3);  // setters store what they are given
  first.SetUsedCharacter(2);
  first.SetUsedMap(1);
  // Seven steps climbed and floor 4 below are the highest values these catalogs allow, so the
  // upper ends are loaded back too.
  first.SetRumbleMap(7);
  first.SetOneForAllFloor(4);
  first.SetName("Zo\xC3\xAB");
  first.Characters()[3].unlocked = true;
  first.Characters()[4].videoValue = 2;
  first.SetCharacter();
  first.AdvanceMission(first.Missions()[0].id);
  // Copies, since the next Start destroys the manager that owns these lists.
  const std::vector<Mission> missionsBefore = first.Missions();
  const std::vector<Character> charactersBefore = first.Characters();
  EndFrame();
  const std::string missionBytes = FileBytes("Mission Key");

  GameManager& again = Start();
  EXPECT_EQ(again.Coin(), 250);
  EXPECT_EQ(again.Diamond(), -3);
  EXPECT_EQ(again.UsedCharacter(), 2);
  EXPECT_EQ(again.UsedMap(), 1);
  EXPECT_EQ(again.RumbleMap(), 7);
  EXPECT_EQ(again.OneForAllFloor(), 4);
  EXPECT_EQ(again.Name(), "Zo\xC3\xAB");
  EXPECT_EQ(again.Characters(), charactersBefore);
  EXPECT_EQ(again.Missions(), missionsBefore);
  // Compares the raw file as well: a returning start must leave it byte for byte as it was.
  EXPECT_EQ(FileBytes("Mission Key"), missionBytes);
}

// Nothing changed, nothing to write: a start of a returning player on the same day queues no
// save, and neither does a mission event that moves no mission.
TEST_F(GameManagerTest, AStartOrAnEventThatChangesNothingQueuesNoSave) {
  Start();
  // StartUp and not Start, because Start ends the frame and the flushed batch would look empty
  // whatever had been queued.
  GameManager& gm = StartUp();
  EXPECT_TRUE(run->saves.empty()) << "a returning start";
  gm.SetMissions({{2, 5, false, false}, {0, 0, false, false}, {1, 0, false, false}});
  // Flushes the save made by SetMissions, so that whatever the batch holds afterwards comes from
  // the events.
  EndFrame();
  gm.AdvanceMission(2);  // at its target of 5
  gm.AdvanceMission(3);  // not in the set
  EXPECT_TRUE(run->saves.empty()) << "events that moved no mission";
  // Mission 0 goes from 0 to its target of 1. This shows that the batch does fill when something
  // changes, so the empty checks above mean something.
  gm.AdvanceMission(0);
  EXPECT_FALSE(run->saves.empty());
}

TEST_F(GameManagerTest, ChangingALiveRecordStoresNothingUntilSetCharacter) {
  GameManager& gm = Start();
  const std::string before = FileBytes("Character Key");
  gm.Characters()[1].unlocked = true;
  // Ending the frame would write a queued save, so unchanged bytes prove that the edit queued
  // none.
  EndFrame();
  EXPECT_EQ(FileBytes("Character Key"), before);
  gm.SetCharacter();
  EndFrame();
  EXPECT_NE(FileBytes("Character Key"), before);
}

TEST_F(GameManagerTest, MissionsAreReplacedOnAnyOtherDay) {
  struct Case { engine::Date secondStart; bool replaced; };
  const Case cases[] = {
      {{2026, 3, 14}, false},
      {{2026, 3, 15}, true},
      {{2026, 3, 13}, true},   // clock set back
      {{2027, 3, 14}, true},
  };
  for (const Case& c : cases) {
    GameManager& first = Start({2026, 3, 14}, 11);
    // Progress and a claimed reward mark this set, so it cannot pass for a fresh draw if it is
    // wrongly kept.
    first.AdvanceMission(first.Missions()[1].id);
    first.Missions()[2].claimed = true;
    // Without an argument this stores the live list, including the flag just set on it directly.
    first.SetMissions();
    const std::vector<Mission> before = first.Missions();

    // Any difference in the date counts, earlier or later, and the same day in another year too.
    // Ending the first run here also writes its queued mission save.
    GameManager& again = Start(c.secondStart, 99);
    if (c.replaced) {
      ExpectFreshDraw(again, 4);
      EXPECT_EQ(again.LastTimeMission(), c.secondStart);
    } else {
      EXPECT_EQ(again.Missions(), before);
    }
    // The next case starts as a first run again.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove(entry.path());
  }
}

TEST_F(GameManagerTest, AdvanceMissionCapsAtTheTargetAndIgnoresOtherIds) {
  GameManager& gm = Start();
  // Mission 2 stands at 4 of 5, so the first advance reaches the target and the second has to
  // change nothing.
  gm.SetMissions({{2, 4, false, false}, {0, 0, false, false}, {1, 0, true, true}});
  gm.AdvanceMission(2);
  gm.AdvanceMission(2);  // target 5: stays there
  EXPECT_EQ(gm.Missions()[0].curValue, 5);
  gm.AdvanceMission(3);  // not current
  gm.AdvanceMission(0);
  EXPECT_EQ(gm.Missions(), (std::vector<Mission>{{2, 5, false, false}, {0, 1, false, false},
                                                  {1, 0, true, true}}));
  EndFrame();
  EXPECT_EQ(EncryptHelper::LoadList<Mission>("Mission Key"), gm.Missions());
}

TEST_F(GameManagerTest, AdvancingAMissionTheCatalogLacksLeavesItAsItWas) {
  GameManager& gm = Start();
  gm.SetMissions({{9, 0, false, false}, {0, 0, false, false}, {1, 0, false, false}});
  gm.AdvanceMission(9);
  // Id 9 has no catalog row and so no target to count towards; its progress stays at 0.
  EXPECT_EQ(gm.Missions()[0], (Mission{9, 0, false, false}));
}

TEST_F(GameManagerTest, ClaimingTheLastOpenRewardReplacesTheSet) {
  GameManager& gm = Start({2026, 3, 14});
  // All three missions are at their targets, and one of the six reward flags is still open.
  gm.SetMissions({{0, 1, true, true}, {1, 2, true, true}, {2, 5, false, true}});
  EXPECT_FALSE(gm.CheckMission());
  gm.Missions()[2].claimed = true;
  // The flag was set directly on the record, which does nothing by itself. It is this call that
  // finds the whole set claimed and draws a new one.
  gm.SetMissions();
  ExpectFreshDraw(gm, 4);
  EndFrame();
  EXPECT_EQ(EncryptHelper::LoadList<Mission>("Mission Key"), gm.Missions());
}

// Four rows, three a draw: over many draws each row, the last one too, must come up.
TEST_F(GameManagerTest, DrawsReachEveryRowOfTheCatalog) {
  std::set<int> drawn;
  GameManager& gm = Start();
  // Each draw leaves out one of the four rows. A draw that could not reach the last row would
  // leave the set at 0, 1, 2 however often it ran. The seed is fixed, so the outcome repeats.
  for (int i = 0; i < 40; ++i) {
    gm.ResetMission();
    for (const Mission& m : gm.Missions()) drawn.insert(m.id);
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(GameManagerTest, ANewDrawSurvivesAQuitOnTheSameDay) {
  GameManager& gm = Start();
  // No frame ends after this draw; its save is written when the next Start ends the run.
  gm.ResetMission();
  const std::vector<Mission> drawn = gm.Missions();
  EXPECT_EQ(Start().Missions(), drawn);
}

TEST_F(GameManagerTest, CatalogThatGrewAddsLockedRecords) {
  Start().Characters()[2].unlocked = true;
  // The manager is looked up in the scene because the reference from Start was not kept.
  // SetCharacter is needed to store the unlock made on the live record.
  run->scene.Find("GameManager")->GetComponent<GameManager>()->SetCharacter();
  characters.characterData.push_back({5, "New", Cost::Diamond, 10, "", {}});
  GameManager& gm = Start();
  ASSERT_EQ(gm.Characters().size(), 6u);
  EXPECT_TRUE(gm.Characters()[2].unlocked);
  // The new row gets a record at its own position, locked and without views, while the older
  // records keep what they had.
  EXPECT_EQ(gm.Characters()[5], (Character{5, 0, false}));
  EXPECT_EQ(EncryptHelper::LoadList<Character>("Character Key").size(), 6u);
}

TEST_F(GameManagerTest, CatalogThatShrankDropsAChoiceBeyondItsRows) {
  Start().SetUsedCharacter(4);
  // Rows 0 to 2 remain, so the stored choice of 4 now points past the end.
  characters.characterData.resize(3);
  testing::internal::CaptureStderr();
  GameManager& gm = Start();
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("\"Used Character Key\""), std::string::npos) << messages;
  EXPECT_EQ(gm.UsedCharacter(), 0);
  EXPECT_EQ(gm.Characters().size(), 5u);  // the records stay; only the choice is reset
  // The reset is stored too, not only applied in memory.
  EXPECT_EQ(EncryptHelper::LoadInt("Used Character Key"), 0);
}

TEST_F(GameManagerTest, SecondInstanceDestroysItselfAndLeavesTheFirstIntact) {
  GameManager& first = Start();
  first.SetCoin(40);
  GameManager& second = run->AddProfile(*this);
  // The first manager's 40 coins are still only queued when the second one starts, so a second
  // start that wrote its own values would show in the file checked at the end.
  second.OnStart();
  EXPECT_EQ(GameManager::ins.get(), &first);
  EXPECT_TRUE(second.object().destroyPending());
  EXPECT_TRUE(first.object().keptOnLoad());
  EXPECT_EQ(first.Coin(), 40);
  EndFrame();
  EXPECT_EQ(EncryptHelper::LoadInt("Coin Key"), 40);
}

}  // namespace
