#include "support/DiskLog.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

struct Log {
  bool listening = false;
  std::vector<std::string> calls;
};

Log& TheLog() {
  static Log log;
  return log;
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  struct stat status {};
  if (TheLog().listening && ::fstat(fd, &status) == 0)
    TheLog().calls.push_back(S_ISDIR(status.st_mode) ? "fsync folder " + std::to_string(status.st_ino) : "fsync file");
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  if (TheLog().listening) TheLog().calls.push_back("rename");
  return real(from, to);
}

namespace testing_support {

void DiskLog::Listen() { TheLog() = {true, {}}; }

std::vector<std::string> DiskLog::Stop() {
  TheLog().listening = false;
  return std::move(TheLog().calls);
}

}  // namespace testing_support
