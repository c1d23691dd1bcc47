// A windowed start, timed as a player sees it: the game launched as a whole process until its
// home takes a tap (app/StartReport.h says exactly when), against bare_window, an SDL window
// with a renderer, until its first frame is shown. Both run in turn on the same display, so
// the ratio holds on a busy machine. "Warm" is every start after the first, "cold" a first
// start, with the player's art cache empty. Then the resident memory a window holds
// through a two-player match. Needs a display: bench/run starts a virtual one when none is set.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFigures.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kLongestStartSeconds = 30;

// The folders of this run: a profile made once, the art cache the game fills.
struct Workspace {
  fs::path root;
  fs::path data() const { return root / "data"; }
  fs::path cache() const { return root / "cache"; }
};
Workspace g_workspace;

struct Child {
  pid_t pid = -1;
  int out = -1;  // its stdout
};

// Starts the program in `folder` with these environment variables added to ours; stderr is dropped.
Child Launch(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment,
             const fs::path& folder) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (chdir(folder.c_str()) != 0) _exit(126);
    for (const std::string& variable : extraEnvironment) putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  if (pid < 0) {
    close(pipeEnds[0]);
    return {};
  }
  return {pid, pipeEnds[0]};
}

// Reads the child's output until a line starts with `prefix`; the lines read before it and it
// go to `seen`. False when the output ends or the time runs out first.
bool WaitForLine(const Child& child, const std::string& prefix, std::string* seen = nullptr) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(kLongestStartSeconds);
  std::string text;
  while (Clock::now() < deadline) {
    pollfd p{child.out, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(child.out, buffer, sizeof buffer);
    if (got <= 0) return false;
    text.append(buffer, size_t(got));
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      if (text.compare(start, prefix.size(), prefix) == 0) {
        if (seen) *seen = text.substr(0, end + 1);
        return true;
      }
  }
  return false;
}

// Asks the child to close (SDL turns SIGTERM into a quit), or ends it after a while; the
// largest resident memory it had, in KiB.
long End(Child& child) {
  if (child.pid <= 0) return 0;
  kill(child.pid, SIGTERM);
  rusage usage{};
  for (int i = 0; i < 100; ++i) {
    if (wait4(child.pid, nullptr, WNOHANG, &usage) == child.pid) break;
    if (i == 99) {
      kill(child.pid, SIGKILL);
      wait4(child.pid, nullptr, 0, &usage);
    }
    usleep(50'000);
  }
  close(child.out);
  child = {};
  return usage.ru_maxrss;
}

// Runs the program to its end; its exit code, or -1.
int RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& environment, long* maxRssKib = nullptr) {
  Child child = Launch(args, environment, g_workspace.root);
  if (child.pid <= 0) return -1;
  char buffer[4096];
  while (read(child.out, buffer, sizeof buffer) > 0) {
  }
  int status = 0;
  rusage usage{};
  wait4(child.pid, &status, 0, &usage);
  close(child.out);
  if (maxRssKib) *maxRssKib = usage.ru_maxrss;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> GameEnvironment() {
  return {"KICKPALS_START_REPORT=1", "XDG_CACHE_HOME=" + g_workspace.cache().string()};
}

std::vector<std::string> GameStart() { return {KP_GAME, "--data-dir", g_workspace.data().string()}; }

std::string g_lastReport;

// One start, launch to the line; seconds, or a negative number when the line never came.
double TimeStart(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                 const std::string& line) {
  const auto started = Clock::now();
  Child child = Launch(args, environment, g_workspace.root);
  std::string seen;
  const bool reached = WaitForLine(child, line, &seen);
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  End(child);
  if (!reached) return -1;
  if (line.rfind("start:", 0) == 0) g_lastReport = seen;
  return seconds;
}

void TimeStarts(benchmark::State& state, const std::vector<std::string>& args,
                const std::vector<std::string>& environment, const std::string& line, bool cold) {
  for (auto _ : state) {
    if (cold) fs::remove_all(g_workspace.cache() / "kickpals");
    const double seconds = TimeStart(args, environment, line);
    if (seconds < 0) {
      state.SkipWithError(("no \"" + line + "\" from " + args[0]).c_str());
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_BareWindowFirstFrame(benchmark::State& state) { TimeStarts(state, {KP_BARE_WINDOW}, {}, "first frame", false); }
BENCHMARK(BM_BareWindowFirstFrame)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_WindowedStartToInteractiveHome(benchmark::State& state) {
  TimeStarts(state, GameStart(), GameEnvironment(), "start: interactive home", false);
}
BENCHMARK(BM_WindowedStartToInteractiveHome)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_ColdWindowedStartToInteractiveHome(benchmark::State& state) {
  TimeStarts(state, GameStart(), GameEnvironment(), "start: interactive home", true);
}
BENCHMARK(BM_ColdWindowedStartToInteractiveHome)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// A profile that has played a match, and the art cache of a first windowed start.
bool Prepare() {
  std::string folder = (fs::temp_directory_path() / "kickpals-bench-start-XXXXXX").string();
  if (!mkdtemp(folder.data())) return false;
  g_workspace.root = folder;
  fs::create_directories(g_workspace.data());
  const int made = RunToEnd({KP_GAME, "--headless", "--script", KP_MATCH_SCRIPT, "--data-dir", g_workspace.data().string()},
                            GameEnvironment());
  if (made != 0) {
    std::fprintf(stderr, "bench_start: the headless walk that makes the profile failed (exit code %d)\n", made);
    return false;
  }
  return TimeStart(GameStart(), GameEnvironment(), "start: interactive home") > 0;
}

// The largest resident memory of a window playing into a two-player match, in MiB.
double MatchWindowMib() {
  const fs::path data = g_workspace.root / "match";
  fs::create_directories(data);
  long kib = 0;
  const int code = RunToEnd({KP_GAME, "--script", KP_MATCH_SCRIPT, "--data-dir", data.string()}, GameEnvironment(), &kib);
  if (code != 0) {
    std::fprintf(stderr, "bench_start: the windowed two-player walk failed (exit code %d)\n", code);
    return 0;
  }
  return double(kib) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "bench_start: needs a display (bench/run starts a virtual one)\n");
    return 1;
  }
  if (!Prepare()) {
    std::fprintf(stderr, "bench_start: the game did not reach an interactive home in a window\n");
    return 1;
  }
  const BenchFigures t(argc, argv);
  const double bare = t.seconds("BM_BareWindowFirstFrame");
  const double warm = t.seconds("BM_WindowedStartToInteractiveHome");
  const double cold = t.seconds("BM_ColdWindowedStartToInteractiveHome");
  const double mib = MatchWindowMib();
  fs::remove_all(g_workspace.root);
  if (bare <= 0 || warm <= 0 || cold <= 0 || mib <= 0) {
    std::fprintf(stderr, "bench_start: a measurement did not run\n");
    return 1;
  }
  std::printf("the last warm start's own report:\n%s", g_lastReport.c_str());
  std::printf("ratio windowed_start_vs_bare_window: %.2f\n", warm / bare);
  std::printf("ratio cold_windowed_start_vs_bare_window: %.2f\n", cold / bare);
  std::printf("mib two_player_match_window: %.0f\n", mib);
  return 0;
}
