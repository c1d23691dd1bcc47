#pragma once
#include <filesystem>

namespace engine {

// A fresh, empty folder under the system's temporary directory, removed with everything in it
// when the object goes: for tests, and for runs that must not touch the player's own profile.
class TemporaryDirectory {
 public:
  // Throws FileError when no folder can be made.
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
