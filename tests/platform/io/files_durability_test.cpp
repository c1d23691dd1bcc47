// What reaches the disk during an atomic save and a batch of them, in the order it does.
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

// Without the folder's fsync after the rename, a power cut right after a save can bring the old
// value back, or lose the file.
TEST(FilesDurability, TheFolderIsFlushedAfterTheRename) {
  testing_support::TemporaryDirectory dir;
  DiskLog::Listen();
  Files::WriteAtomic(dir / "Coin Key", "12");
  EXPECT_EQ(DiskLog::Stop(), (std::vector<std::string>{DiskLog::FsyncOfTemporary(dir / "Coin Key"),
                                                        DiskLog::Rename(dir / "Coin Key"), DiskLog::Fsync(dir.path())}));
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
  EXPECT_EQ(DiskLog::Stop(), (std::vector<std::string>{
                                DiskLog::FsyncOfTemporary(dir / "Coin Key"), DiskLog::FsyncOfTemporary(dir / "Daimond Key"),
                                DiskLog::FsyncOfTemporary(dir / "Music Key"), DiskLog::Rename(dir / "Coin Key"),
                                DiskLog::Rename(dir / "Daimond Key"), DiskLog::Rename(dir / "Music Key"),
                                DiskLog::Fsync(dir.path())}));
  EXPECT_EQ(Files::ReadAll(dir / "Coin Key"), "13");

  saves.Put(dir / "Coin Key", "13");
  DiskLog::Listen();
  saves.Flush();
  EXPECT_EQ(DiskLog::Stop(), std::vector<std::string>{}) << "nothing changed, nothing written";
}

}  // namespace
}  // namespace engine
