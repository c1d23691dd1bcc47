#pragma once
// What reaches the disk, seen through the program's own fsync and rename: a test program that
// uses this log gets definitions of both standing in front of the C library's, which note each
// call while the log listens and pass it on.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class DiskLog {
 public:
  // Notes every fsync and rename from now on, and nothing before.
  static void Listen();
  // The calls noted since Listen, in order, each with the real path of what it flushed or where
  // it renamed to: "fsync /real/folder", "rename /real/folder/Coin Key". A file flushed and then
  // renamed over a file of its folder is named by that file, whatever its own name was:
  // "fsync the temporary of /real/folder/Coin Key". The log stops listening.
  static std::vector<std::string> Stop();
  // The same forms, to compare with.
  static std::string Fsync(const std::filesystem::path& path);
  static std::string FsyncOfTemporary(const std::filesystem::path& target);
  static std::string Rename(const std::filesystem::path& to);
};

}  // namespace testing_support
