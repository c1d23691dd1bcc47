// app.json.
#include "support/FuzzInput.h"
#include "builders/AppTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Text that isn't refused with a ContentError must yield these three texts non-empty. Any other
  // exception escapes and ends the run.
  try {
    const AppTexts texts = AppTexts::Read(engine::ContentReader("app.json", std::string_view(reinterpret_cast<const char*>(data), size)));
    FUZZ_CHECK(!texts.windowTitle.empty() && !texts.houseAds.shareLine.empty() && !texts.houseAds.rewardCountdown.empty());
  } catch (const engine::ContentError&) {
  }
  return 0;
}
