// Saving one profile value atomically and loading a whole profile, against a plain
// truncate-and-write of the same bytes measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchFigures.h"
#include "persistence/EncryptHelper.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/ProfileRandom.h"
#include "platform/device/Random.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"
#include "profile/GameManager.h"
#include "builders/Catalogs.h"

namespace {

std::filesystem::path BenchDirectory() {
  static const std::filesystem::path dir = [] {
    auto path = std::filesystem::temp_directory_path() / "kp-bench-persistence";
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    engine::Files::SetDataDirectory(path);
    return path;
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
  engine::PreferenceStore preferences(dir / "preferences.json");
  engine::Device device;
  engine::Random random(1);
  engine::ProfileRandom profileRandom(2);
  for (auto _ : state) {
    engine::Scene scene;
    scene.SetService(&preferences);
    scene.SetService(&device);
    scene.SetService(&random);
    scene.SetService(&profileRandom);
    GameManager& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
    AssignCatalogs(gm, catalogs);
    gm.OnStart();  // the first iteration creates the profile, the others load it
    benchmark::DoNotOptimize(gm.Coin());
  }
}

BENCHMARK(BM_AtomicSave);
BENCHMARK(BM_PlainWrite);
BENCHMARK(BM_LoadProfile);

}  // namespace

int main(int argc, char** argv) {
  const BenchFigures t(argc, argv);
  struct Figure { const char* bench; const char* label; };
  for (const Figure f : {Figure{"BM_AtomicSave", "atomic_save_us"}, Figure{"BM_PlainWrite", "plain_write_us"},
                         Figure{"BM_LoadProfile", "load_profile_us"}})
    if (t.ran(f.bench)) std::printf("time %s: %.1f\n", f.label, t.seconds(f.bench) * 1e6);
  if (t.ran("BM_AtomicSave") && t.ran("BM_PlainWrite"))
    std::printf("ratio atomic_save_vs_plain_write: %.3f\n", t.seconds("BM_AtomicSave") / t.seconds("BM_PlainWrite"));
  std::filesystem::remove_all(BenchDirectory());
  return 0;
}
