// A running match of the real game (headless, drawing skipped) against the bare Box2D step of
// the same world: a two-player rally with its HUD and rules, and a rumble of six pairs with its
// HUD and rules. Ends with the figures bench/run collects.
//
// The bare step is Box2D's own account of b2World::Step (its profile) inside the very frames
// timed: both sides see the same bodies at the same moments, also once the rules have taken a
// fallen fighter away, and a load spike on the machine weighs on both alike. The frames of play
// count; a frame whose rules decide the match (and freeze it) counts on neither side: it ends a
// rally or a map, and a map's end writes the ladder to disk, once per map and not per frame.
// The profile lives in memory where the system offers it: its writes in the middle of a match
// (a pair's spin advances missions) wait on the disk's sync, a cost of saving that
// bench_persistence measures, not of the match.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "GameLauncher.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/Files.h"
#include "platform/io/TemporaryDirectory.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"
#include "ui/hud/IngameField.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIReady.h"
#include "ui/menus/UI.h"

namespace {

using namespace engine;

constexpr int kLastRumbleStep = 6;  // six teams
constexpr int kKickEvery = 10;      // frames between two kicks of the people, by turns
constexpr const char* kStepCounter = "box2d_step";

// A fresh folder for the profile, in memory (/dev/shm) when there is one; removed with the object.
class ProfileFolder {
 public:
  ProfileFolder() {
    std::error_code error;
    std::string name = "/dev/shm/kickpals-bench-XXXXXX";
    if (std::filesystem::is_directory("/dev/shm", error) && ::mkdtemp(name.data()))
      inMemory_ = name;
    else
      onDisk_.emplace();
  }
  ~ProfileFolder() {
    std::error_code ignored;
    if (!inMemory_.empty()) std::filesystem::remove_all(inMemory_, ignored);
  }
  ProfileFolder(const ProfileFolder&) = delete;
  ProfileFolder& operator=(const ProfileFolder&) = delete;
  std::filesystem::path path() const { return onDisk_ ? onDisk_->path() : inMemory_; }

 private:
  std::filesystem::path inMemory_;
  std::optional<TemporaryDirectory> onDisk_;
};

// The game booted headless on a data folder of its own, a match of `mode` under way: a new one
// every `frames` frames, started as a player starts it, and played on past a freeze its rules
// make (cut short of what they planned), so every timed frame is one of play.
class RunningMatch {
 public:
  RunningMatch(GameMode mode, int frames) : mode_(mode), frames_(frames) {
    CommandLine commandLine;
    commandLine.app.headless = true;
    commandLine.app.seed = 5;
    commandLine.app.dataDirectory = folder_.path();
    app_ = BootGame(commandLine);
    match().gameMode = mode;
    GameManager::ins->SetUsedMap(0);
  }
  ~RunningMatch() {
    app_.reset();
    Files::SetDataDirectory({});
  }

  void KeepPlaying(benchmark::State& state) {
    const bool newMatch = frame_ % frames_ == 0;
    if (!newMatch && Time::timeScale() > 0) return;
    state.PauseTiming();
    match().StopAllRoutines();
    if (newMatch) StartMatch();
    Time::SetTimeScale(1);
    state.ResumeTiming();
  }
  // The people's kicks, through the controller as the HUD's buttons make them: two-player's
  // two fighters by turns, the rumble player's own.
  void Kick() {
    if (frame_++ % kKickEvery != 0) return;
    if (mode_ == GameMode::Rumble) return match().JumpRight();
    (frame_ / kKickEvery) % 2 ? match().JumpLeft() : match().JumpRight();
  }
  struct Frame {
    double seconds, stepSeconds;  // the whole frame, and Box2D's step in it
    bool decided;                 // the rules froze the match in it
  };
  Frame RunFrame() {
    PhysicsWorld& physics = app_->scene().RequireService<PhysicsWorld>();
    const int64_t steps = physics.stepCount();
    const auto start = std::chrono::steady_clock::now();
    app_->RunFrame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const int64_t stepped = physics.stepCount() - steps;
    return {took.count(), stepped * physics.box2d().GetProfile().step / 1000.0, Time::timeScale() == 0};
  }

 private:
  GameController& match() { return *GameController::ins; }

  void StartMatch() {
    if (mode_ == GameMode::TwoPlayer) {
      match().twoPlayerLeftPoint = match().twoPlayerRightPoint = 0;
      match().Restart2P();
      match().ChangeMap(0, 0);
    } else {
      GameManager::ins->SetRumbleMap(kLastRumbleStep);
      match().StartRumble();
    }
    UI::ins->ingame->ready->Play();
    app_->RunFrame();  // the new pairs' joints, starts and first step
  }

  GameMode mode_;
  int frames_;
  int64_t frame_ = 0;
  ProfileFolder folder_;
  std::unique_ptr<Application> app_;
};

void MatchFrames(benchmark::State& state, GameMode mode, int frames) {
  RunningMatch running(mode, frames);
  double stepSeconds = 0;
  for (auto _ : state) {
    running.KeepPlaying(state);
    running.Kick();
    const RunningMatch::Frame frame = running.RunFrame();
    state.SetIterationTime(frame.decided ? 0 : frame.seconds);
    if (!frame.decided) stepSeconds += frame.stepSeconds;
  }
  state.counters[kStepCounter] = stepSeconds / static_cast<double>(state.iterations());
}

// A rally of up to 4 s; a rumble's first 2 s, while most of the six pairs stand.
void BM_TwoPlayerMatchFrame(benchmark::State& state) { MatchFrames(state, GameMode::TwoPlayer, 240); }
void BM_RumbleFrame(benchmark::State& state) { MatchFrames(state, GameMode::Rumble, 120); }
BENCHMARK(BM_TwoPlayerMatchFrame)->UseManualTime();
BENCHMARK(BM_RumbleFrame)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  const BenchFigures t(argc, argv);
  const auto ratio = [&t](const char* name, const char* frame) {
    const double step = t.counter(frame, kStepCounter);
    if (t.ran(frame) && step > 0) std::printf("ratio %s: %.3f\n", name, t.seconds(frame) / step);
  };
  ratio("match_frame_vs_box2d_step", "BM_TwoPlayerMatchFrame");
  ratio("rumble_frame_vs_box2d_step", "BM_RumbleFrame");
  return 0;
}
