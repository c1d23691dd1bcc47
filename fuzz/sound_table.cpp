// audio.json.
#include "support/FuzzInput.h"
#include "audio/AudioData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const AudioData table = AudioData::Read(engine::ContentReader("audio.json", std::string_view(reinterpret_cast<const char*>(data), size)));
    FUZZ_CHECK(table.maxAudioSource >= 1 && table.maxAudioSource <= AudioData::kMostAudioSources);
    // Music needs one entry for each type before None, and entry i must have type i, so a type's
    // number can serve directly as its index.
    FUZZ_CHECK(!table.clips.empty() && table.music.size() == size_t(BgMusicType::None));
    for (size_t i = 0; i < table.music.size(); ++i) FUZZ_CHECK(table.music[i].type == BgMusicType(i));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
