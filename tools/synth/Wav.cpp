/*
 * Writes and reads one fixed WAV layout, a 44-byte header followed by 16-bit mono samples, with
 * Put and Get as little-endian inverses of each other.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {

namespace {
constexpr size_t kHeader = 44;

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}
// The caller must make sure that at + bytes lies within the string.
uint32_t Get(const std::string& in, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t(uint8_t(in[at + size_t(i)])) << (8 * i);
  return v;
}
}  // namespace

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::string out;
  out.reserve(kHeader + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 100 samples give 200 data bytes and 236 here.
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
    const long q = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767);
    Put(out, uint32_t(int16_t(q)) & 0xFFFF, 2);
  }
  return out;
}

std::vector<float> DecodeWav(const std::string& bytes, int* sampleRate) {
  // The size test comes first, as the Get calls rely on a whole header.
  if (bytes.size() < kHeader || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
      Get(bytes, 20, 2) != 1 || Get(bytes, 22, 2) != 1 || Get(bytes, 34, 2) != 16 || bytes.compare(36, 4, "data") != 0)
    return {};
  // A truncated file yields the whole samples it still has; an odd last byte is dropped.
  const size_t count = std::min<size_t>(Get(bytes, 40, 4), bytes.size() - kHeader) / 2;
  if (sampleRate) *sampleRate = int(Get(bytes, 24, 4));
  std::vector<float> out(count);
  for (size_t i = 0; i < count; ++i) out[i] = float(int16_t(Get(bytes, kHeader + 2 * i, 2))) / 32768.0f;
  return out;
}

}  // namespace synth
