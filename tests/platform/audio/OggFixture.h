#pragma once
#include <filesystem>
#include <string>

#include "platform/io/Files.h"

namespace audio_fixture {

// A real Ogg Vorbis stream, as the build makes the game's music: 16 s of mono at 44.1 kHz.
inline std::string GameMusic() {
  return engine::Files::ReadAll(std::filesystem::path(KP_GENERATED_DIR) / "sound" / "music_main_menu.ogg");
}
constexpr double kGameMusicSeconds = 16;

}  // namespace audio_fixture
