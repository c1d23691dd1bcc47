#include "support/DiskLog.h"

#include <dlfcn.h>
#include <unistd.h>

namespace {

struct Log {
  bool listening = false;
  std::vector<std::string> calls;
};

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

std::string PathOf(int fd) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
  return error ? "fd " + std::to_string(fd) : path.string();
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  if (TheLog().listening) TheLog().calls.push_back("fsync " + PathOf(fd));
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  const int result = real(from, to);
  if (TheLog().listening) TheLog().calls.push_back("rename " + RealPath(to));
  return result;
}

namespace testing_support {

void DiskLog::Listen() { TheLog() = {true, {}}; }

std::vector<std::string> DiskLog::Stop() {
  TheLog().listening = false;
  return std::move(TheLog().calls);
}

std::string DiskLog::Fsync(const std::filesystem::path& path) { return "fsync " + RealPath(path); }

std::string DiskLog::Rename(const std::filesystem::path& to) { return "rename " + RealPath(to); }

}  // namespace testing_support
