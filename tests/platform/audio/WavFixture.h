#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/WavWriter.h"
#include "platform/io/Files.h"

namespace audio_fixture {

inline void PutLE(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM WAV holding a quiet tone of the given length; `extraChunk` puts a
// "LIST" chunk of that odd size between "fmt " and "data", as editors do.
inline std::string MakeWav(double seconds, int rate = 8000, int extraChunk = 0) {
  std::vector<float> tone(size_t(std::lround(seconds * rate)));
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.09f * float(std::sin(double(i) * 0.3));
  std::string wav = engine::EncodeWav(tone, rate);
  if (extraChunk > 0) {
    constexpr size_t kDataChunk = 36;
    std::string list = "LIST";
    PutLE(list, uint32_t(extraChunk), 4);
    list += std::string(size_t(extraChunk + (extraChunk & 1)), 'x');
    wav.insert(kDataChunk, list);
    std::string riffSize;
    PutLE(riffSize, uint32_t(wav.size() - 8), 4);
    wav.replace(4, 4, riffSize);
  }
  return wav;
}

inline void WriteWav(const std::filesystem::path& file, double seconds) {
  engine::Files::WriteAtomic(file, MakeWav(seconds));
}

}  // namespace audio_fixture
