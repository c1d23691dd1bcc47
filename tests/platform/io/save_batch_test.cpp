#include "platform/io/SaveBatch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "platform/io/Files.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

class SaveBatchTest : public ::testing::Test {
 protected:
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing_support::TemporaryDirectory dir;
  SaveBatch saves;
};

TEST_F(SaveBatchTest, NothingReachesTheDiskBeforeTheFlushAndThenEachFileHoldsItsLastContent) {
  Files::WriteAtomic(dir / "Coin Key", "5");
  saves.Put(dir / "Coin Key", "6");
  saves.Put(dir / "Name Key", "Ana");
  saves.Put(dir / "Coin Key", "70");
  EXPECT_EQ(Files::ReadAll(dir / "Coin Key"), "5");
  EXPECT_FALSE(Files::Exists(dir / "Name Key"));

  saves.Flush();
  EXPECT_TRUE(saves.empty());
  EXPECT_EQ(Files::ReadAll(dir / "Coin Key"), "70");
  EXPECT_EQ(Files::ReadAll(dir / "Name Key"), "Ana");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Coin Key", "Name Key"})) << "no temporary file is left";
}

// Disk full, a read-only or vanished folder: the one file is reported and given up for this
// batch; the rest of the batch is written, and the next change of that value tries again.
TEST_F(SaveBatchTest, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
  std::filesystem::create_directory(dir / "Coin Key");  // the new file cannot be renamed over it
  saves.Put(dir / "Coin Key", "7");
  saves.Put(dir / "Name Key", "Ana");
  saves.Put(dir / "gone" / "Music Key", "0");
  testing::internal::CaptureStderr();
  saves.Flush();
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 2) << messages;
  EXPECT_NE(messages.find("cannot save \"Coin Key\""), std::string::npos) << messages;
  EXPECT_NE(messages.find("cannot save \"Music Key\""), std::string::npos) << messages;
  EXPECT_EQ(Files::ReadAll(dir / "Name Key"), "Ana");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Coin Key"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Coin Key", "Name Key"})) << "no temporary file is left";
  EXPECT_TRUE(saves.empty());

  std::filesystem::remove(dir / "Coin Key");
  saves.Put(dir / "Coin Key", "8");
  saves.Flush();
  EXPECT_EQ(Files::ReadAll(dir / "Coin Key"), "8");
}

TEST_F(SaveBatchTest, WhatIsStillQueuedIsWrittenWhenTheBatchGoes) {
  {
    SaveBatch last;
    last.Put(dir / "Coin Key", "250");
  }
  EXPECT_EQ(Files::ReadAll(dir / "Coin Key"), "250");
}

// Deciding whether a file already holds its bytes must neither wait on a pipe nor look through a
// link: either way the save replaces what stands there with a file of its own.
TEST_F(SaveBatchTest, WhateverStandsAtTheFileIsReplacedWithoutWaitingOnIt) {
  const auto file = dir / "Coin Key";
  const auto elsewhere = dir / "elsewhere";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"a link to a file with the same bytes", [&] {
         Files::WriteAtomic(elsewhere, "12");
         std::filesystem::create_symlink(elsewhere, file);
       }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove(file);
    make();
    saves.Put(file, "12");
    saves.Flush();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_EQ(Files::ReadAll(file), "12");
  }
  EXPECT_EQ(Files::ReadAll(elsewhere), "12");
}

}  // namespace
}  // namespace engine
