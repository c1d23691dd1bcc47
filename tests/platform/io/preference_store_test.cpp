#include "platform/io/PreferenceStore.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/SaveBatch.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // The store as the next start finds it on disk, once the frame's saves are written.
  PreferenceStore Reopened() {
    saves.Flush();
    return PreferenceStore(file, saves);
  }

  testing_support::TemporaryDirectory dir;
  std::filesystem::path file = dir / "preferences.json";
  SaveBatch saves;
};

TEST_F(PreferenceStoreTest, ValuesSurviveANewInstance) {
  {
    PreferenceStore store(file, saves);
    EXPECT_FALSE(store.HasKey("first run"));
    store.SetInt("first run", 0);
    store.SetInt("negative", -7);
    store.SetString("name", "Zoë");
  }
  PreferenceStore again = Reopened();
  EXPECT_TRUE(again.HasKey("first run"));
  EXPECT_EQ(again.GetInt("first run", 99), 0);
  EXPECT_EQ(again.GetInt("negative"), -7);
  EXPECT_EQ(again.GetString("name"), "Zoë");
}

TEST_F(PreferenceStoreTest, MissingOrMistypedKeysGiveTheFallback) {
  PreferenceStore store(file, saves);
  store.SetString("text", "hello");
  EXPECT_EQ(store.GetInt("absent", 5), 5);
  EXPECT_EQ(store.GetInt("text", 5), 5);
  EXPECT_EQ(store.GetString("absent", "none"), "none");
}

TEST_F(PreferenceStoreTest, IntegersOutsideTheIntRangeGiveTheFallback) {
  struct Case { const char* stored; int expected; };
  const Case cases[] = {
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"2147483648", 5},
      {"-2147483649", 5},
      {"18446744073709551615", 5},  // the largest unsigned: must not wrap to -1
      {"1.5", 5},
  };
  for (const Case& c : cases) {
    Files::WriteAtomic(file, std::string("{\"n\":") + c.stored + "}");
    EXPECT_EQ(PreferenceStore(file, saves).GetInt("n", 5), c.expected) << c.stored;
  }
}

TEST_F(PreferenceStoreTest, DeletedKeyIsGoneAfterReload) {
  {
    PreferenceStore store(file, saves);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
  }
  PreferenceStore again = Reopened();
  EXPECT_FALSE(again.HasKey("a"));
  EXPECT_TRUE(again.HasKey("b"));
}

TEST_F(PreferenceStoreTest, DamagedFileIsSetAsideReadsAsEmptyAndIsRepairedByTheNextChange) {
  const std::string damages[] = {
      "{\"a\":1", "[1,2,3]", "\xFFgarbage", "",
      // A few kilobytes of brackets: deeper than any preference file, refused before it is walked.
      "{\"a\":" + std::string(4000, '[') + std::string(4000, ']') + "}",
      // Valid JSON, but larger than a preference file can grow.
      "{\"a\":\"" + std::string(100000, 'x') + "\"}",
  };
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage.substr(0, 12));
    Files::WriteAtomic(file, damage);
    testing::internal::CaptureStderr();
    PreferenceStore store(file, saves);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_NE(message.find("damaged"), std::string::npos);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(Files::ReadAll(dir / "preferences.json.damaged"), damage) << "kept aside for a rescue";
    EXPECT_FALSE(Files::Exists(file));
    store.SetInt("a", 3);
    EXPECT_EQ(Reopened().GetInt("a"), 3);
  }
}

// A nested or fractional entry is nobody's: a rewrite must not carry it on (a deep one grew the
// file with every save).
TEST_F(PreferenceStoreTest, EntriesThatAreNeitherNumbersNorTextsAreNotWrittenBack) {
  Files::WriteAtomic(file, R"({"n":1,"deep":[[1]],"list":[1,2],"half":1.5,"yes":true,"s":"x"})");
  testing::internal::CaptureStderr();
  PreferenceStore store(file, saves);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("4 entries"), std::string::npos);
  store.SetInt("m", 2);
  saves.Flush();
  EXPECT_EQ(ParseJson(Files::ReadAll(file)), ParseJson(R"({"n":1,"s":"x","m":2})"));
}

// Something made a folder where the file belongs: it goes aside once, and saving works again.
TEST_F(PreferenceStoreTest, AFolderInPlaceOfTheFileIsSetAsideOnce) {
  std::filesystem::create_directories(file / "inside");
  testing::internal::CaptureStderr();
  PreferenceStore store(file, saves);
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "preferences.json.damaged" / "inside"));
  EXPECT_EQ(Reopened().GetInt("b"), 2);
}

// Entries lost with the file and known from elsewhere are put back; the loss is told once, and
// not again after a damaged file was told.
TEST_F(PreferenceStoreTest, EntriesPutBackAfterALossAreToldOnceAndStored) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "deleted");
    std::filesystem::remove(file);
    if (damaged) Files::WriteAtomic(file, "{\"marker\":");
    testing::internal::CaptureStderr();
    PreferenceStore store(file, saves);
    EXPECT_FALSE(store.restored());
    store.Restore("profile", 0);
    store.Restore("sound", 0);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    EXPECT_NE(messages.find(damaged ? "is damaged" : "was lost"), std::string::npos) << messages;
    EXPECT_TRUE(store.restored());
    PreferenceStore again = Reopened();
    EXPECT_TRUE(again.HasKey("profile") && again.HasKey("sound"));
    EXPECT_FALSE(again.restored());
  }
}

// Editors that mark a file as UTF-8 put the mark first; the store reads past it like every
// content file.
TEST_F(PreferenceStoreTest, AByteOrderMarkAtTheStartIsReadPast) {
  Files::WriteAtomic(file, "\xEF\xBB\xBF{\"Profile Created\": 0}");
  testing::internal::CaptureStderr();
  PreferenceStore store(file, saves);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(store.HasKey("Profile Created"));
}

TEST_F(PreferenceStoreTest, UnwritableFolderKeepsTheValueForThisRun) {
  PreferenceStore store(dir / "no such folder" / "preferences.json", saves);
  testing::internal::CaptureStderr();
  store.SetInt("marker", 0);
  saves.Flush();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
  EXPECT_TRUE(store.HasKey("marker"));
}

}  // namespace
}  // namespace engine
