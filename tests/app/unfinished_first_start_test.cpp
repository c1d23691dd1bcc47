// A first start killed while its saves reach the disk, at any point of them, as the player
// finds it at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "profile/GameManager.h"
#include "support/DiskLog.h"
#include "support/GameHarness.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DiskLog;

struct FirstStart {
  std::vector<fs::path> renamed;          // the files its one batch renamed into place, in order
  std::map<fs::path, std::string> bytes;  // what each holds after it
};

FirstStart RecordAFirstStart() {
  FirstStart start;
  DiskLog::Listen();
  testing_support::GameHarness game;
  game.Frames(1);
  const std::string rename = "rename ";
  for (const std::string& call : DiskLog::Stop())
    if (call.rfind(rename, 0) == 0) start.renamed.push_back(fs::path(call.substr(rename.size())).filename());
  for (const fs::path& name : start.renamed)
    start.bytes[name] = engine::Files::ReadAll(game.dataDirectory() / name);
  return start;
}

// The batch writes every temporary file, then renames them one by one: a kill leaves the first
// k renamed and the temporaries of the others (of a process that is gone). The next start
// finishes the first start with at most one line, whatever k was, and the one after says nothing.
TEST(UnfinishedFirstStartTest, IsFinishedAtTheNextStartWithAtMostOneLine) {
  const FirstStart first = RecordAFirstStart();
  ASSERT_EQ(first.renamed.size(), 13u) << "the profile, the sound switches and preferences.json";
  for (size_t landed = 0; landed <= first.renamed.size(); ++landed) {
    SCOPED_TRACE(std::to_string(landed) + " files had landed");
    testing_support::TemporaryDirectory data;
    for (size_t i = 0; i < first.renamed.size(); ++i) {
      const fs::path& name = first.renamed[i];
      const fs::path file = i < landed ? data / name : data / ("." + name.string() + ".999999999-" + std::to_string(i) + ".tmp");
      std::ofstream(file, std::ios::binary) << first.bytes.at(name);  // not a save: the game's first one clears
    }
    testing_support::HarnessOptions options;
    options.dataDirectory = data.path();
    testing::internal::CaptureStderr();
    {
      testing_support::GameHarness game(options);
      game.Frames(1);
      EXPECT_TRUE(game.IsActive("UI/name")) << "the first start had not come past the name screen";
      EXPECT_EQ(GameManager::ins->Coin(), 0);
      EXPECT_EQ(GameManager::ins->Name(), "NoName");
    }
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_LE(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(data.path())) files.push_back(entry.path().filename());
    std::vector<fs::path> expected = first.renamed;
    std::sort(files.begin(), files.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected) << "every file of a first start, and no temporary left";

    testing::internal::CaptureStderr();
    { testing_support::GameHarness again(options); }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

}  // namespace
