// Saving one profile value atomically and loading a whole profile, against a plain
// truncate-and-write of the same bytes measured in the same run; and what a frame spends on
// saving at a match end, where the game writes the frame's saves once it is over.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "persistence/EncryptHelper.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/ProfileRandom.h"
#include "platform/device/Random.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"
#include "platform/io/SaveBatch.h"
#include "platform/io/TemporaryDirectory.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"
#include "builders/Catalogs.h"

namespace {

std::filesystem::path BenchDirectory() {
  // A folder of this run's own: two runs side by side must not clear each other's.
  static const engine::TemporaryDirectory folder;
  static const std::filesystem::path dir = [] {
    engine::Files::SetDataDirectory(folder.path());
    return folder.path();
  }();
  return dir;
}

void BM_AtomicSave(benchmark::State& state) {
  BenchDirectory();
  int value = 0;
  for (auto _ : state) EncryptHelper::SaveInt(GameManager::coin_key, ++value);
}

void BM_PlainWrite(benchmark::State& state) {
  const std::string file = (BenchDirectory() / "plain").string();
  const std::string bytes = EncryptHelper::EncryptInt(123456);
  for (auto _ : state) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
      state.SkipWithError("cannot open the plain file for writing");
      break;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
}

void BM_LoadProfile(benchmark::State& state) {
  // A folder of its own: the other benchmarks' files would read as a profile without a marker.
  auto dir = BenchDirectory() / "profile";
  engine::Files::SetDataDirectory(dir);
  GameCatalogs catalogs = LoadCatalogs(std::string(KP_CONTENT_DIR) + "/data");
  engine::SaveBatch saves;
  engine::PreferenceStore preferences(dir / "preferences.json", saves);
  engine::Device device;
  engine::Random random(1);
  engine::ProfileRandom profileRandom(2);
  for (auto _ : state) {
    engine::Scene scene;
    scene.SetService(&preferences);
    scene.SetService(&saves);
    scene.SetService(&device);
    scene.SetService(&random);
    scene.SetService(&profileRandom);
    GameManager& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
    AssignCatalogs(gm, catalogs);
    gm.OnStart();  // the first iteration creates the profile, the others load it
    saves.Flush();
    benchmark::DoNotOptimize(gm.Coin());
  }
}

// A profile of the game's own catalogs in a folder of its own, holding `missions`.
class BenchProfile {
 public:
  BenchProfile(const char* folder, std::vector<Mission> missions)
      : dir_(BenchDirectory() / folder), preferences_(dir_ / "preferences.json", saves_) {
    engine::Files::SetDataDirectory(dir_);
    scene_.SetService(&preferences_);
    scene_.SetService(&saves_);
    scene_.SetService(&device_);
    scene_.SetService(&profileRandom_);
    profile_ = &scene_.CreateObject("GameManager").AddComponent<GameManager>();
    AssignCatalogs(*profile_, LoadCatalogs(std::string(KP_CONTENT_DIR) + "/data"));
    profile_->OnStart();
    profile_->SetMissions(std::move(missions));
    saves_.Flush();
  }

  GameManager& profile() { return *profile_; }
  // Where the game's frame ends.
  void EndFrame() { saves_.Flush(); }
  // Progress back to none and the first coin reward taken or given back, in memory only: the
  // next frame's events move the missions again, into bytes unlike the last frame's.
  void NextFrame() {
    for (Mission& m : profile_->Missions()) m.curValue = 0;
    profile_->Missions()[0].claimed = !profile_->Missions()[0].claimed;
  }

 private:
  std::filesystem::path dir_;
  engine::SaveBatch saves_;
  engine::PreferenceStore preferences_;
  engine::Device device_;
  engine::ProfileRandom profileRandom_{3};
  engine::Scene scene_;
  GameManager* profile_ = nullptr;
};

// The frame a two-player match ends in: the last point advances the finished-match mission, and
// the frame's end writes what changed.
void BM_TwoPlayerEndFrameSaves(benchmark::State& state) {
  const bool missionCurrent = state.range(0) != 0;
  BenchProfile bench("two-player-end", {{missionCurrent ? MissionId::FinishTwoPlayerMatch : MissionId::WinOnline, 0, false, false},
                                        {MissionId::ScoreOnline, 0, false, false},
                                        {MissionId::StartOnline, 0, false, false}});
  for (auto _ : state) {
    bench.NextFrame();
    bench.profile().AdvanceMission(MissionId::FinishTwoPlayerMatch);
    bench.EndFrame();
  }
}

constexpr int kSpinEventsOfSixPairs = 6 * 4;

// The frame six pairs of a rumble all turn past 1080 degrees: each advances the four spin missions.
void BM_SixPairsSpinFrameSaves(benchmark::State& state) {
  BenchProfile bench("six-pairs-spin", {{MissionId::Spin1080Again, 0, false, false},
                                        {MissionId::Spin720, 0, false, false},
                                        {MissionId::Spin720Again, 0, false, false}});
  for (auto _ : state) {
    bench.NextFrame();
    for (int pair = 0; pair < kSpinEventsOfSixPairs / 4; ++pair)
      for (int id : {MissionId::Spin1080, MissionId::Spin1080Again, MissionId::Spin720, MissionId::Spin720Again})
        bench.profile().AdvanceMission(id);
    bench.EndFrame();
  }
}

// The same frames as the game used to save them, the baseline: the mission list written at
// once at every event, in the physics contact, whether a mission moved or not.
void BM_MissionsSavedAtEachEvent(benchmark::State& state) {
  BenchProfile bench("each-event", {{MissionId::Spin1080Again, 0, false, false},
                                    {MissionId::Spin720, 0, false, false},
                                    {MissionId::Spin720Again, 0, false, false}});
  for (auto _ : state)
    for (int event = 0; event < state.range(0); ++event)
      EncryptHelper::SaveList(GameManager::mission_key, bench.profile().Missions());
}

BENCHMARK(BM_AtomicSave);
BENCHMARK(BM_PlainWrite);
BENCHMARK(BM_LoadProfile);
BENCHMARK(BM_TwoPlayerEndFrameSaves)->ArgName("mission_current")->Arg(0)->Arg(1);
BENCHMARK(BM_SixPairsSpinFrameSaves);
BENCHMARK(BM_MissionsSavedAtEachEvent)->ArgName("events")->Arg(1)->Arg(kSpinEventsOfSixPairs);

}  // namespace

int main(int argc, char** argv) {
  const BenchFigures t(argc, argv);
  struct Figure { const char* bench; const char* label; };
  for (const Figure f : {Figure{"BM_AtomicSave", "atomic_save_us"}, Figure{"BM_PlainWrite", "plain_write_us"},
                         Figure{"BM_LoadProfile", "load_profile_us"}})
    if (t.ran(f.bench)) std::printf("time %s: %.1f\n", f.label, t.seconds(f.bench) * 1e6);
  if (t.ran("BM_AtomicSave") && t.ran("BM_PlainWrite"))
    std::printf("ratio atomic_save_vs_plain_write: %.3f\n", t.seconds("BM_AtomicSave") / t.seconds("BM_PlainWrite"));
  // A match end's saving as the game does it, against saving at each event as it used to.
  struct FrameFigure { const char* frame; const char* baseline; const char* label; };
  for (const FrameFigure f : {
           FrameFigure{"BM_TwoPlayerEndFrameSaves/mission_current:0", "BM_MissionsSavedAtEachEvent/events:1",
                       "two_player_end_frame_saves"},
           FrameFigure{"BM_TwoPlayerEndFrameSaves/mission_current:1", "BM_MissionsSavedAtEachEvent/events:1",
                       "two_player_end_frame_saves_mission_current"},
           FrameFigure{"BM_SixPairsSpinFrameSaves", "BM_MissionsSavedAtEachEvent/events:24",
                       "six_pairs_spin_frame_saves"}}) {
    if (!t.ran(f.frame) || !t.ran(f.baseline)) continue;
    std::printf("time %s_us: %.2f (saving at each event: %.2f)\n", f.label, t.seconds(f.frame) * 1e6, t.seconds(f.baseline) * 1e6);
    std::printf("ratio %s_vs_saving_at_each_event: %.3f\n", f.label, t.seconds(f.frame) / t.seconds(f.baseline));
  }
  std::filesystem::remove_all(BenchDirectory());
  return 0;
}
