/*
 * Checks how a saved profile survives damage between two starts of the game. A test builds a
 * profile with one run, spoils files in the temporary directory, then starts again and looks at
 * the loaded values, the lines on stderr and the files left behind. Starting ends the previous
 * run, which writes its queued saves, so several tests end the run themselves before they touch a
 * file. A further quiet start often shows that a repair reached the disk. The tables empty the
 * directory before each case, so cases do not build on each other.
 */
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "profile/GameManager.h"
#include "profile/ProfileFixture.h"
#include "support/EndsWithin.h"

namespace {

// Three different catalog missions, none started: the set drawn when the stored one is unusable.
void ExpectFreshDraw(GameManager& gm) {
  const auto& list = gm.Missions();
  // An ASSERT leaves only this helper, not the test that called it; it stops the checks below from
  // running on a list of the wrong length.
  ASSERT_EQ(list.size(), 3u);
  std::set<int> ids;
  for (const Mission& m : list) {
    EXPECT_GE(m.id, 0);
    // The fixture's catalog has four missions with ids 0 to 3, so this bound changes with the
    // fixture.
    EXPECT_LT(m.id, 4);
    // Comparing with a record built from the same id checks the other fields at once: no progress
    // and neither reward claimed.
    EXPECT_EQ(m, (Mission{m.id, 0, false, false}));
    ids.insert(m.id);
  }
  // The set drops repeats, so a draw of 1, 1, 2 would leave two ids and fail here.
  EXPECT_EQ(ids.size(), 3u);
}

// Adds a filled-in profile to the fixture. The values differ from those of a first run, so a value
// that was reset can be told from one that was kept.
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
    // This changes only the record in memory; the SetCharacter call after it is what stores the
    // list.
    gm.Characters()[1].unlocked = true;
    gm.SetCharacter();
    // The lowest target in the catalog is 1, so whichever mission was drawn first moves from 0 to
    // 1. That progress tells this set from a fresh draw.
    gm.AdvanceMission(gm.Missions()[0].id);
    // A copy, because the manager and its list are gone once the next start ends this run.
    missionsBefore = gm.Missions();
    // Puts the whole profile on disk now, so a test can damage a file without a queued save
    // replacing it afterwards.
    EndFrame();
  }

  std::vector<Mission> missionsBefore;
};

TEST_F(DamagedProfileTest, OnlyTheDamagedValueIsResetAndWrittenBack) {
  // One way to spoil one value file, with the check that this value, and where needed what depends
  // on it, went back to its start.
  struct Case {
    const char* key;
    std::optional<std::string> bytes;  // none: the file is deleted
    std::function<void(GameManager&)> expectReset;
  };
  // Most rows are scrambled properly, so the bytes decode and the value itself is what gets
  // refused. In the row with curValue 4294967297, ids 1, 2 and 3 all exist; the number is 2^32 +
  // 1, which cut to 32 bits would become 1 and pass as progress towards mission 1's target of 2.
  // It has to be refused before any narrowing.
  const Case cases[] = {
      {"Coin Key", std::nullopt, [](GameManager& gm) { EXPECT_EQ(gm.Coin(), 0); }},
      {"Coin Key", (Scrambled("12a")), [](GameManager& gm) { EXPECT_EQ(gm.Coin(), 0); }},
      {"Daimond Key", ("7"),  // not scrambled: reads as a control byte
       [](GameManager& gm) { EXPECT_EQ(gm.Diamond(), 0); }},
      {"Used Character Key", (Scrambled("9")),  // no such row
       [](GameManager& gm) { EXPECT_EQ(gm.UsedCharacter(), 0); }},
      {"Used Character Key", (Scrambled("5")),  // the catalog's size: one past its last row
       [](GameManager& gm) { EXPECT_EQ(gm.UsedCharacter(), 0); }},
      {"Used Map Key", (Scrambled("-1")),
       [](GameManager& gm) { EXPECT_EQ(gm.UsedMap(), 0); }},
      {"Used Map Key", (Scrambled("3")),
       [](GameManager& gm) { EXPECT_EQ(gm.UsedMap(), 0); }},
      {"Rumble Map Key", (Scrambled("8")),  // seven steps: 0 to 7 climbed
       [](GameManager& gm) { EXPECT_EQ(gm.RumbleMap(), 0); }},
      {"One For All Floor Key", (Scrambled("5")),  // four floors
       [](GameManager& gm) { EXPECT_EQ(gm.OneForAllFloor(), 0); }},
      {"One For All Floor Key", (Scrambled("-1")),
       [](GameManager& gm) { EXPECT_EQ(gm.OneForAllFloor(), 0); }},
      // Spaces around a number are allowed, but not past what a value file can hold.
      {"Coin Key", (Scrambled(std::string(100000, ' ') + "5")), [](GameManager& gm) { EXPECT_EQ(gm.Coin(), 0); }},
      {"Name Key", (Scrambled("Ann\xFF\xFE")), [](GameManager& gm) { EXPECT_EQ(gm.Name(), "NoName"); }},
      {"Name Key", (Scrambled(std::string(1025, 'a'))), [](GameManager& gm) { EXPECT_EQ(gm.Name(), "NoName"); }},
      {"Name Key", std::nullopt, [](GameManager& gm) { EXPECT_EQ(gm.Name(), "NoName"); }},
      {"Rumble Map Key", (""),
       [](GameManager& gm) { EXPECT_EQ(gm.RumbleMap(), 0); }},
      {"One For All Floor Key", std::nullopt,
       [](GameManager& gm) { EXPECT_EQ(gm.OneForAllFloor(), 0); }},
      {"Character Key", (Scrambled(R"({"Items":[{"id":0,)")),
       [](GameManager& gm) {
         // Stops this check before the indexing below if the list came back short.
         ASSERT_EQ(gm.Characters().size(), 5u);
         EXPECT_TRUE(gm.Characters()[0].unlocked);
         // MakeProfile had unlocked character 1, so finding it locked proves the list was rebuilt,
         // while character 0 is unlocked from the first run on.
         EXPECT_FALSE(gm.Characters()[1].unlocked);
       }},
      {"Mission Key", (Scrambled(R"({"Items":[{"id":"x"}]})")), ExpectFreshDraw},
      {"Mission Key", (Scrambled(R"({"Items":[{"id":40,"curValue":0,"claimed":false,"claimed2":false},)"
                                 R"({"id":1,"curValue":0,"claimed":false,"claimed2":false},)"
                                 R"({"id":2,"curValue":0,"claimed":false,"claimed2":false}]})")),
       ExpectFreshDraw},
      // Lists that read but are not a set of three different missions.
      {"Mission Key", (Scrambled(R"({"Items":[]})")), ExpectFreshDraw},
      {"Mission Key", (Scrambled(R"({"Items":[{"id":1,"curValue":0,"claimed":false,"claimed2":false}]})")),
       ExpectFreshDraw},
      {"Mission Key", (Scrambled(R"({"Items":[{"id":1,"curValue":0,"claimed":false,"claimed2":false},)"
                                 R"({"id":1,"curValue":0,"claimed":false,"claimed2":false},)"
                                 R"({"id":1,"curValue":0,"claimed":false,"claimed2":false}]})")),
       ExpectFreshDraw},
      // Numbers no stored field can hold (found by fuzzing: 2E226 converted into an int).
      {"Last Time Mission Key", (Scrambled(R"({"Items":[14,3,2E226]})")),
       [](GameManager& gm) { EXPECT_EQ(gm.LastTimeMission(), (engine::Date{2026, 3, 14})); }},
      {"Mission Key", (Scrambled(R"({"Items":[{"id":1,"curValue":4294967297,"claimed":false,"claimed2":false},)"
                                 R"({"id":2,"curValue":0,"claimed":false,"claimed2":false},)"
                                 R"({"id":3,"curValue":0,"claimed":false,"claimed2":false}]})")),
       ExpectFreshDraw},
      // Without its date the set cannot be known to be today's: a fresh one is drawn.
      {"Last Time Mission Key", (Scrambled(R"({"Items":[31,2,2026]})")),
       [](GameManager& gm) {
         // Dates are stored as day, month, year, so 31, 2, 2026 is 31 February: three readable
         // numbers that name no day. The date expected instead is the default day of Start.
         EXPECT_EQ(gm.LastTimeMission(), (engine::Date{2026, 3, 14}));
         ExpectFreshDraw(gm);
       }},
      {"Last Time Mission Key", (Scrambled(R"({"Items":[14,3]})")),
       [](GameManager& gm) {
         // Two numbers give a day and a month but no year, which is handled like an impossible
         // date.
         EXPECT_EQ(gm.LastTimeMission(), (engine::Date{2026, 3, 14}));
         ExpectFreshDraw(gm);
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // With an empty directory MakeProfile begins as a first run. The run of the previous case is
    // still open here, but its frame has ended and the test queued nothing since.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove(entry.path());
    MakeProfile();
    // The damage is done while the first run is still open. That works because MakeProfile has
    // already flushed its saves, so ending the run in Start does not write the good value back.
    if (c.bytes)
      WriteFileBytes(c.key, *c.bytes);
    else
      std::filesystem::remove(dir / c.key);

    // Only one stderr capture can be open at a time, so each one is closed by GetCapturedStderr
    // before the next begins.
    testing::internal::CaptureStderr();
    GameManager& gm = Start();
    const std::string messages = testing::internal::GetCapturedStderr();
    // The key is searched for with its quotes, so the message must name exactly the damaged value.
    EXPECT_NE(messages.find(std::string("\"") + c.key + "\""), std::string::npos) << messages;
    // A bad date also costs the mission set, yet that still counts as one repair and one line.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << "one line per repair: " << messages;
    c.expectReset(gm);

    // Written back: the next start reads it without complaint.
    EXPECT_TRUE(engine::Files::Exists(dir / c.key));
    // What could not be read is kept aside, byte for byte.
    if (c.bytes) {
      // Deleted files have no bytes to keep, so the copy is checked only where the case wrote
      // some.
      EXPECT_EQ(FileBytes(std::string(c.key) + ".damaged"), *c.bytes);
    }

    // Everything else as it was.
    const std::string key = c.key;
    // The key was copied into a std::string above so that these comparisons look at the text;
    // comparing the const char pointers would compare addresses.
    if (key != "Coin Key") {
      EXPECT_EQ(gm.Coin(), 120);
    }
    if (key != "Daimond Key") {
      EXPECT_EQ(gm.Diamond(), 7);
    }
    // Rebuilding the character records locks character 1 again, the one this profile uses, so that
    // case makes no claim about the choice.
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
    // The set belongs to its date, so damage to either file replaces it, and both cases are left
    // out here.
    if (key != "Mission Key" && key != "Last Time Mission Key") {
      EXPECT_EQ(gm.Missions(), missionsBefore);
    }

    // The repairing start ended its first frame, so its corrections are on disk. A second
    // complaint would mean that a repair was made only in memory and would come back at every
    // start.
    testing::internal::CaptureStderr();
    Start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

// The other side of each bound the table above breaks: a value exactly at it is the player's,
// loaded as stored and never reported. (Five characters, three map rows, seven ladder steps,
// four floors.)
TEST_F(DamagedProfileTest, ValuesExactlyAtTheirBoundsLoadAsStored) {
  struct Case {
    const char* key;
    std::string stored;
    std::function<void(GameManager&)> expectLoaded;
  };
  // Character 4 is still locked in this profile, yet the choice of 4 must load: the row range
  // decides, not the lock. Characters and maps are row numbers, so the last valid one is the size
  // less one, while steps and floors count what was climbed and may equal the size, 7 and 4. The
  // coin rows are the two ends of a 32-bit int, the lower one with whitespace around it.
  const Case cases[] = {
      {"Used Character Key", "4", [](GameManager& gm) { EXPECT_EQ(gm.UsedCharacter(), 4); }},
      {"Used Character Key", "0", [](GameManager& gm) { EXPECT_EQ(gm.UsedCharacter(), 0); }},
      {"Used Map Key", "2", [](GameManager& gm) { EXPECT_EQ(gm.UsedMap(), 2); }},
      {"Rumble Map Key", "7", [](GameManager& gm) { EXPECT_EQ(gm.RumbleMap(), 7); }},
      {"One For All Floor Key", "4", [](GameManager& gm) { EXPECT_EQ(gm.OneForAllFloor(), 4); }},
      {"One For All Floor Key", "0", [](GameManager& gm) { EXPECT_EQ(gm.OneForAllFloor(), 0); }},
      {"Coin Key", "2147483647", [](GameManager& gm) { EXPECT_EQ(gm.Coin(), 2147483647); }},
      {"Coin Key", " \t-2147483648\n", [](GameManager& gm) { EXPECT_EQ(gm.Coin(), -2147483648); }},
      {"Name Key", std::string(1024, 'a'), [](GameManager& gm) { EXPECT_EQ(gm.Name().size(), 1024u); }},
      {"Name Key", "Zo\xC3\xAB", [](GameManager& gm) { EXPECT_EQ(gm.Name(), "Zo\xC3\xAB"); }},
      {"Name Key", "", [](GameManager& gm) { EXPECT_EQ(gm.Name(), ""); }},
  };
  for (const Case& c : cases) {
    // Cuts the value to 20 characters so that the 1024-letter name does not flood the failure
    // output.
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored.substr(0, 20));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    MakeProfile();
    // Ends the run before the value is planted, so nothing that run still had to write can land on
    // top of it.
    run.reset();
    WriteFileBytes(c.key, Scrambled(c.stored));
    testing::internal::CaptureStderr();
    GameManager& gm = Start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    c.expectLoaded(gm);
    // A value taken as good must not leave a copy aside either.
    EXPECT_FALSE(engine::Files::Exists(dir / (std::string(c.key) + ".damaged")));
  }
}

TEST_F(DamagedProfileTest, ProgressOutsideZeroAndTheTargetIsBroughtInsideAndStored) {
  // The list is stored through the manager, and the next Start writes it when it ends this run.
  // Both out-of-range numbers fit an int, so the list reads well and only the progress is
  // corrected; the set is not drawn again.
  Start().SetMissions({{0, -4, false, false}, {1, 2147483647, false, false}, {2, 3, false, false}});
  testing::internal::CaptureStderr();
  GameManager& gm = Start();
  const std::string messages = testing::internal::GetCapturedStderr();
  // Traced by mission: -4 rises to 0, 2147483647 drops to the target 2, and 3 is below the target
  // 5 and stays.
  const std::vector<Mission> kept{{0, 0, false, false}, {1, 2, false, false}, {2, 3, false, false}};  // targets 1, 2, 5
  EXPECT_EQ(gm.Missions(), kept);
  EXPECT_EQ(EncryptHelper::LoadList<Mission>("Mission Key"), kept);
  // One line for each corrected mission; the third was in range and is not mentioned.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 2) << messages;
  EXPECT_NE(messages.find("mission 1 progress 2147483647"), std::string::npos) << messages;
}

TEST_F(DamagedProfileTest, CharacterRecordsOffTheirPositionsAreRebuiltKeepingWhatMatchesById) {
  // A complete first run puts the other value files in place, so the character list is the one
  // thing the next start has to repair.
  Start();
  // Shuffled, one id twice, one missing, a negative view count.
  EncryptHelper::SaveList<Character>("Character Key", {{3, 2, true}, {0, 0, true}, {3, 0, false}, {1, -4, true}, {9, 1, true}});
  testing::internal::CaptureStderr();
  GameManager& gm = Start();
  const std::string messages = testing::internal::GetCapturedStderr();
  // Each catalog row gets one record at its own position. Id 3 ends as in the first of its two
  // records, id 1 keeps its unlock while -4 becomes 0, ids 2 and 4 had no record and come back
  // locked, and id 9 has no row and is dropped.
  const std::vector<Character> rebuilt{{0, 0, true}, {1, 0, true}, {2, 0, false}, {3, 2, true}, {4, 0, false}};
  EXPECT_EQ(gm.Characters(), rebuilt);
  EXPECT_EQ(EncryptHelper::LoadList<Character>("Character Key"), rebuilt);
  // The list is reported once as a whole, however many of its records changed, unlike mission
  // progress, which gets a line for each mission.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
  EXPECT_NE(messages.find("character records"), std::string::npos) << messages;

  testing::internal::CaptureStderr();
  Start();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the rebuilt list loads as it is";
}

// Counts line ends, so text after the last newline is not counted. The cast gives the int that the
// checks compare with.
int Lines(const std::string& messages) { return static_cast<int>(std::count(messages.begin(), messages.end(), '\n')); }

// The preferences hold only first-run markers: lost (deleted, damaged, a pipe or a folder in
// their place), they cost a returning player nothing, and the loss is told in one line.
TEST_F(DamagedProfileTest, LostPreferencesKeepTheSavedProfileAndAreToldInOneLine) {
  // The same path that StartUp gives the preference store; the two have to stay equal for the
  // losses to hit the right file.
  const auto preferences = dir / "preferences.json";
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"deleted", [&] { std::filesystem::remove(preferences); }},
      {"damaged", [&] { WriteFileBytes("preferences.json", "{broken"); }},
      {"a named pipe", [&] {
         // mkfifo fails if the name is taken, so the real file goes first. The ASSERT leaves only
         // this lambda.
         std::filesystem::remove(preferences);
         ASSERT_EQ(::mkfifo(preferences.c_str(), 0644), 0);
       }},
      {"a folder", [&] {
         std::filesystem::remove(preferences);
         std::filesystem::create_directory(preferences);
       }},
  };
  for (const auto& [loss, make] : losses) {
    SCOPED_TRACE(loss);
    // remove_all, because a case can leave a folder where a plain file used to be.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    MakeProfile();
    // Ended before the loss is made, so the closing run cannot put the preferences back.
    run.reset();
    make();
    // Opening a pipe that has no writer can block for good. Trying the read under a time limit
    // first turns that into a failed check instead of a hang inside Start.
    ASSERT_TRUE(testing_support::EndsWithin(5, [&] { engine::Files::ReadAll(preferences); })) << "the start waits on it";
    testing::internal::CaptureStderr();
    GameManager& gm = Start();
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(messages), 1) << messages;
    EXPECT_NE(messages.find("preferences"), std::string::npos) << messages;
    // Without the marker this could pass for a first run. The saved values must win, or a
    // returning player would begin again from 0 coins and NoName.
    EXPECT_EQ(gm.Coin(), 120);
    EXPECT_EQ(gm.Name(), "Ann");
    EXPECT_EQ(gm.Missions(), missionsBefore);
    // The start sets the marker again, so the loss is not reported a second time.
    EXPECT_TRUE(run->preferenceStore.HasKey(gm.key));

    testing::internal::CaptureStderr();
    Start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the marker is back on disk";
  }
}

// A value file that is not a file at all is damage like any other: set aside, started again,
// told in one line; the start never waits on it.
TEST_F(DamagedProfileTest, APipeOrAFolderInPlaceOfAValueFileIsSetAsideWithoutWaitingOnIt) {
  const auto coins = dir / "Coin Key";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(coins.c_str(), 0644), 0); }},
      {"a folder", [&] { std::filesystem::create_directory(coins); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    MakeProfile();
    run.reset();
    // Both replacements need the name to be free.
    std::filesystem::remove(coins);
    make();
    // The load is tried alone under a time limit, so a read that waits on the pipe fails here and
    // not inside Start.
    ASSERT_TRUE(testing_support::EndsWithin(5, [&] { EncryptHelper::LoadInt("Coin Key"); })) << "the load waits on it";
    testing::internal::CaptureStderr();
    GameManager& gm = Start();
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(messages), 1) << messages;
    EXPECT_NE(messages.find("\"Coin Key\" could not be read"), std::string::npos) << messages;
    EXPECT_EQ(gm.Coin(), 0);
    EXPECT_EQ(gm.Diamond(), 7);
    // Looks at the entry itself without opening it, since opening a pipe that was set aside could
    // wait too.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / "Coin Key.damaged")));
    EXPECT_EQ(EncryptHelper::LoadInt("Coin Key"), 0);
  }
}

// A first start killed while its saves landed leaves its marker with some value files or none.
// The next start finishes it: quietly when none had landed, in one line naming those missing.
TEST_F(DamagedProfileTest, AFirstStartThatDidNotFinishIsFinishedWithAtMostOneLine) {
  // The first list names all ten value files and stands for a start killed before any landed; the
  // others stand for one killed part of the way.
  const std::vector<std::string> missing[] = {
      {"Used Map Key", "Used Character Key", "Character Key", "Mission Key", "Coin Key", "Daimond Key",
       "One For All Floor Key", "Rumble Map Key", "Last Time Mission Key", "Name Key"},
      {"Coin Key", "Daimond Key", "Rumble Map Key", "Name Key"},
      {"Name Key"},
  };
  for (const std::vector<std::string>& lost : missing) {
    SCOPED_TRACE(lost.front() + ", ... " + std::to_string(lost.size()) + " lost");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    // A finished first start followed by deletions gives the same state as an interrupted one: the
    // marker is there and some values are not.
    Start();
    run.reset();
    for (const std::string& key : lost) std::filesystem::remove(dir / key);
    testing::internal::CaptureStderr();
    GameManager& gm = Start();
    const std::string messages = testing::internal::GetCapturedStderr();
    // Ten is the length of the full list above; a new value file has to be added to both.
    if (lost.size() == 10) {
      EXPECT_EQ(messages, "") << "nothing of the first start had landed";
    } else {
      EXPECT_EQ(Lines(messages), 1) << messages;
      // All the missing keys share the one line, so each is looked up in the same text.
      for (const std::string& key : lost) EXPECT_NE(messages.find('"' + key + '"'), std::string::npos) << messages;
    }
    EXPECT_EQ(gm.Coin(), 0);
    EXPECT_EQ(gm.Name(), "NoName");
    EXPECT_EQ(gm.Missions().size(), 3u);
    // The files are created in the same start that found them missing, not left for a later one.
    for (const std::string& key : lost) EXPECT_TRUE(engine::Files::Exists(dir / key)) << key << " is written now";
    EXPECT_FALSE(engine::Files::Exists(dir / "Coin Key.damaged")) << "nothing was damaged";

    testing::internal::CaptureStderr();
    Start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

TEST_F(DamagedProfileTest, FailedSaveKeepsTheValueForThisRun) {
  GameManager& gm = Start();
  std::filesystem::remove(dir / "Coin Key");
  std::filesystem::create_directory(dir / "Coin Key");  // the new file cannot be renamed over it
  // The capture must stay open over EndFrame, because SetCoin only queues the save and the failure
  // shows when the batch is flushed.
  testing::internal::CaptureStderr();
  gm.SetCoin(55);
  EndFrame();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save \"Coin Key\""), std::string::npos);
  // The failed write must not undo the value in memory; the player keeps the 55 coins while this
  // run lasts.
  EXPECT_EQ(gm.Coin(), 55);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Coin Key"));
}

}  // namespace
