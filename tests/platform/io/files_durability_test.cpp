// What reaches the disk during an atomic save, seen through the program's own fsync and rename:
// the definitions below stand in front of the C library's for this test program, note each
// call while a test listens, and pass it on.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "support/TemporaryDirectory.h"

namespace {

struct DiskLog {
  bool listening = false;
  std::vector<std::string> calls;
};

DiskLog& Log() {
  static DiskLog log;
  return log;
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  struct stat status {};
  if (Log().listening && ::fstat(fd, &status) == 0)
    Log().calls.push_back(S_ISDIR(status.st_mode) ? "fsync folder " + std::to_string(status.st_ino) : "fsync file");
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  if (Log().listening) Log().calls.push_back("rename");
  return real(from, to);
}

namespace engine {
namespace {

// Without the folder's fsync after the rename, a power cut right after a save can bring the old
// value back, or lose the file.
TEST(FilesDurability, TheFolderIsFlushedAfterTheRename) {
  testing_support::TemporaryDirectory dir;
  struct stat folder {};
  ASSERT_EQ(::stat(dir.path().c_str(), &folder), 0);
  Log() = {true, {}};
  Files::WriteAtomic(dir / "Coin Key", "12");
  Log().listening = false;
  EXPECT_EQ(Log().calls, (std::vector<std::string>{"fsync file", "rename", "fsync folder " + std::to_string(folder.st_ino)}));
  EXPECT_EQ(Files::ReadAll(dir / "Coin Key"), "12");
}

}  // namespace
}  // namespace engine
