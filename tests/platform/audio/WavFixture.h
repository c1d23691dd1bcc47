#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/io/Files.h"

namespace audio_fixture {

inline void PutLE(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM WAV holding a quiet tone of the given length; `extraChunk` puts a
// "LIST" chunk of that odd size between "fmt " and "data", as editors do.
inline std::string MakeWav(double seconds, int rate = 8000, int extraChunk = 0) {
  const uint32_t frames = uint32_t(std::lround(seconds * rate));
  std::string data;
  for (uint32_t i = 0; i < frames; ++i)
    PutLE(data, uint32_t(int16_t(3000 * std::sin(i * 0.3))) & 0xFFFF, 2);
  std::string body = "WAVE";
  body += "fmt ";
  PutLE(body, 16, 4);
  PutLE(body, 1, 2);  // PCM
  PutLE(body, 1, 2);  // mono
  PutLE(body, uint32_t(rate), 4);
  PutLE(body, uint32_t(rate * 2), 4);
  PutLE(body, 2, 2);
  PutLE(body, 16, 2);
  if (extraChunk > 0) {
    body += "LIST";
    PutLE(body, uint32_t(extraChunk), 4);
    body += std::string(size_t(extraChunk + (extraChunk & 1)), 'x');
  }
  body += "data";
  PutLE(body, uint32_t(data.size()), 4);
  body += data;
  std::string file = "RIFF";
  PutLE(file, uint32_t(body.size()), 4);
  return file + body;
}

inline void WriteWav(const std::filesystem::path& file, double seconds) {
  engine::Files::WriteAtomic(file, MakeWav(seconds));
}

}  // namespace audio_fixture
