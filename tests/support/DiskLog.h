#pragma once
// What reaches the disk, seen through the program's own fsync and rename: a test program that
// uses this log gets definitions of both standing in front of the C library's, which note each
// call while the log listens and pass it on.
#include <string>
#include <vector>

namespace testing_support {

class DiskLog {
 public:
  // Notes every fsync and rename from now on, and nothing before.
  static void Listen();
  // The calls noted since Listen, in order: "fsync file", "fsync folder <inode>" or "rename";
  // the log stops listening.
  static std::vector<std::string> Stop();
};

}  // namespace testing_support
