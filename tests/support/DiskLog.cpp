/*
 * Defines fsync and rename for the test program, each noting its call in one static log and
 * handing it on to the C library. Listen starts the log afresh; Stop ends it, renames the flushes
 * of temporary files after their targets, and gives the calls away.
 */
#include "support/DiskLog.h"

#include <dlfcn.h>
#include <unistd.h>

namespace {

struct Log {
  bool listening = false;
  std::vector<std::string> calls;
  std::vector<std::pair<std::string, std::string>> renames;  // real paths, from and to
};

const std::string kFsync = "fsync ";

// Made on first use, so a call arriving before this file's globals are set up still finds it.
Log& TheLog() {
  static Log log;
  return log;
}

// Folders and temporary files alike, however they were named when opened.
std::string RealPath(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
  return (error ? path : real).string();
}

// Asks Linux for the name the open file has at this moment, which for a temporary is the one
// before its rename.
std::string PathOf(int fd) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
  return error ? "fd " + std::to_string(fd) : path.string();
}

}  // namespace

extern "C" int fsync(int fd) {
  // RTLD_NEXT finds the definition after this one; calling fsync by name would come straight back
  // here.
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  if (TheLog().listening) TheLog().calls.push_back(kFsync + PathOf(fd));
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  const std::string source = RealPath(from);  // before it is gone
  const int result = real(from, to);
  if (TheLog().listening) {
    TheLog().calls.push_back("rename " + RealPath(to));
    TheLog().renames.emplace_back(source, RealPath(to));
  }
  return result;
}

namespace testing_support {

void DiskLog::Listen() { TheLog() = {true, {}, {}}; }

std::vector<std::string> DiskLog::Stop() {
  Log& log = TheLog();
  log.listening = false;
  // Done at the end because the final name is not yet known when a temporary is flushed.
  for (std::string& call : log.calls) {
    if (call.rfind(kFsync, 0) != 0) continue;
    // A copy, so the comparison still holds after call is rewritten.
    const std::filesystem::path flushed = call.substr(kFsync.size());
    for (const auto& [from, to] : log.renames)
      if (from == flushed && flushed.parent_path() == std::filesystem::path(to).parent_path())
        call = FsyncOfTemporary(to);
  }
  return std::move(log.calls);
}

std::string DiskLog::Fsync(const std::filesystem::path& path) { return kFsync + RealPath(path); }

std::string DiskLog::FsyncOfTemporary(const std::filesystem::path& target) {
  return "fsync the temporary of " + RealPath(target);
}

std::string DiskLog::Rename(const std::filesystem::path& to) { return "rename " + RealPath(to); }

}  // namespace testing_support
