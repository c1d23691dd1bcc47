// What a start costs the disk, counted at the calls that reach it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/DiskLog.h"
#include "support/GameHarness.h"

namespace {

using testing_support::DiskLog;

struct Writes {
  int fileFlushes = 0;
  int renames = 0;
  int folderFlushes = 0;
  bool operator==(const Writes&) const = default;
};
void PrintTo(const Writes& w, std::ostream* out) {
  *out << w.fileFlushes << " file flushes, " << w.renames << " renames, " << w.folderFlushes << " folder flushes";
}

// The calls of `log` on `folder` and the files in it.
Writes WritesIn(const std::vector<std::string>& log, const std::filesystem::path& folder) {
  const std::string folderFlush = DiskLog::Fsync(folder);
  const std::string fileFlush = DiskLog::FsyncOfTemporary(folder) + "/";
  const std::string rename = DiskLog::Rename(folder) + "/";
  Writes writes;
  for (const std::string& call : log) {
    writes.folderFlushes += call == folderFlush;
    writes.fileFlushes += call.rfind(fileFlush, 0) == 0;
    writes.renames += call.rfind(rename, 0) == 0;
  }
  return writes;
}

int FilesIn(const std::filesystem::path& folder) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files += entry.is_regular_file();
  return files;
}

// A first start makes every file of the profile, the sound switches and preferences.json
// (thirteen in all), each flushed once, with one folder flush when its first frame ends; a
// later start on the same day writes nothing at all.
TEST(StartDiskWritesTest, AFirstStartSharesOneFolderFlushAndALaterStartWritesNothing) {
  DiskLog::Listen();
  testing_support::GameHarness game;
  game.Frames(1);
  const Writes firstStart = WritesIn(DiskLog::Stop(), game.dataDirectory());
  EXPECT_EQ(FilesIn(game.dataDirectory()), 13);
  EXPECT_EQ(firstStart, (Writes{13, 13, 1}));

  DiskLog::Listen();
  game.Restart();
  game.Frames(60);
  EXPECT_EQ(WritesIn(DiskLog::Stop(), game.dataDirectory()), Writes{});
}

}  // namespace
