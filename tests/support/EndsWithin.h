#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

// Whether `body` comes to an end (returning or throwing) within `seconds`. It runs in a child
// process, stopped at the deadline, so what would wait for ever fails a test at once instead of
// holding it till the runner's timeout. The child shares the disk, not the memory: try there
// what must not block, then do the real work in the test.
inline bool EndsWithin(unsigned seconds, const std::function<void()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::alarm(seconds);
    try {
      body();
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
