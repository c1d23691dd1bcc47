/*
 * Builds the whole file in one string, a 44-byte header with sizes derived from the sample count
 * and then two bytes per sample, lowest byte first.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
constexpr size_t kHeader = 44;

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}
}  // namespace

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::string out;
  out.reserve(kHeader + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, uint32_t(sampleRate), 4);
  Put(out, uint32_t(sampleRate * 2), 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, dataBytes, 4);
  for (float s : samples) {
    // Scaling by 32767 keeps 1.0 inside int16_t; -1.0 becomes -32767.
    const long q = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767);
    Put(out, uint32_t(int16_t(q)) & 0xFFFF, 2);
  }
  return out;
}

}  // namespace engine
