// preferences.json as the game finds it on start-up, then one change saved and read back.
#include "support/FuzzInput.h"
#include "support/QuietReports.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"
#include "platform/io/SaveBatch.h"
#include "platform/io/TemporaryDirectory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::TemporaryDirectory dir;
  static const bool quiet = (SilenceGameReports(), true);
  (void)quiet;
  const auto file = dir / "preferences.json";
  std::filesystem::remove_all(dir / "preferences.json.damaged");
  engine::Files::WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(data), size));

  engine::SaveBatch saves;
  engine::PreferenceStore store(file, saves);
  const int before = store.GetInt("Profile Created", -7);
  store.SetInt("Audio First Run", 0);
  saves.Flush();
  engine::PreferenceStore again(file, saves);
  FUZZ_CHECK(again.GetInt("Audio First Run", 1) == 0);
  FUZZ_CHECK(again.GetInt("Profile Created", -7) == before);  // a readable entry survives the rewrite
  return 0;
}
