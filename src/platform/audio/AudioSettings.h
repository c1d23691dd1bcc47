#pragma once
#include <filesystem>

namespace engine {

struct AudioSettings {
  std::filesystem::path clipDirectory;  // where "<name>.ogg" and "<name>.wav" files are looked up
  int channels = 16;                    // effects that can sound at once
  int sampleRate = 44100;
  int bufferFrames = 1024;              // device buffer: lower is snappier, higher safer
};

}  // namespace engine
