// What reaches the disk during an atomic save and a batch of them, in the order it does.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/io/SaveBatch.h"
#include "support/DiskLog.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using testing_support::DiskLog;

std::string FolderSync(const std::filesystem::path& folder) {
  struct stat status {};
  EXPECT_EQ(::stat(folder.c_str(), &status), 0);
  return "fsync folder " + std::to_string(status.st_ino);
}

// Without the folder's fsync after the rename, a power cut right after a save can bring the old
// value back, or lose the file.
TEST(FilesDurability, TheFolderIsFlushedAfterTheRename) {
  testing_support::TemporaryDirectory dir;
  DiskLog::Listen();
  Files::WriteAtomic(dir / "Coin Key", "12");
  EXPECT_EQ(DiskLog::Stop(), (std::vector<std::string>{"fsync file", "rename", FolderSync(dir.path())}));
  EXPECT_EQ(Files::ReadAll(dir / "Coin Key"), "12");
}

// A frame's saves: every changed file on the disk before any rename, then one folder flush for
// all of them. A file that already holds its bytes costs nothing.
TEST(FilesDurability, ABatchFlushesEachChangedFileThenRenamesThemThenFlushesTheFolderOnce) {
  testing_support::TemporaryDirectory dir;
  Files::WriteAtomic(dir / "Name Key", "Ana");
  SaveBatch saves;
  saves.Put(dir / "Coin Key", "12");
  saves.Put(dir / "Name Key", "Ana");
  saves.Put(dir / "Daimond Key", "3");
  saves.Put(dir / "Coin Key", "13");
  saves.Put(dir / "Music Key", "0");
  DiskLog::Listen();
  saves.Flush();
  EXPECT_EQ(DiskLog::Stop(), (std::vector<std::string>{"fsync file", "fsync file", "fsync file", "rename", "rename",
                                                        "rename", FolderSync(dir.path())}));
  EXPECT_EQ(Files::ReadAll(dir / "Coin Key"), "13");

  saves.Put(dir / "Coin Key", "13");
  DiskLog::Listen();
  saves.Flush();
  EXPECT_EQ(DiskLog::Stop(), std::vector<std::string>{}) << "nothing changed, nothing written";
}

}  // namespace
}  // namespace engine
