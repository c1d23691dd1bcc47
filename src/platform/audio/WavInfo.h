#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The format and length of an uncompressed PCM WAV file, read from its chunk headers.
struct WavInfo {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  int64_t frames = 0;      // samples per channel
  size_t dataOffset = 0;   // first byte of the sample data
  size_t dataBytes = 0;

  double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }

  // Empty when the bytes are not a RIFF/WAVE file with PCM "fmt " and "data" chunks.
  static std::optional<WavInfo> Parse(std::string_view bytes);
};

}  // namespace engine
