/*
 * Walks the chunks from byte 12, skipping ids it does not use, until "data" gives the length. "fmt
 * " has to come before it, because the frame count is divided by the frame size found there.
 * Running out of chunks first gives an empty result.
 */
#include "platform/audio/WavInfo.h"

#include <algorithm>

namespace engine {

namespace {
uint32_t ReadU32(std::string_view b, size_t at) {
  // Each byte goes through uint8_t because a signed char of 0x80 or more would spread its sign
  // over the higher bits.
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t ReadU16(std::string_view b, size_t at) {
  return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}
constexpr uint16_t kPcm = 1;
constexpr uint16_t kExtensible = 0xFFFE;
}  // namespace

std::optional<WavInfo> WavInfo::Parse(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  WavInfo info;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
      const uint16_t format = ReadU16(bytes, body);
      if (format != kPcm && format != kExtensible) return std::nullopt;
      info.channels = ReadU16(bytes, body + 2);
      info.sampleRate = int(ReadU32(bytes, body + 4));
      info.bitsPerSample = ReadU16(bytes, body + 14);
      // Whole, nonzero sample bytes and channels keep the frame size below from being zero.
      haveFormat = info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample % 8 == 0 && info.bitsPerSample > 0;
      if (!haveFormat) return std::nullopt;
    } else if (id == "data") {
      if (!haveFormat) return std::nullopt;
      info.dataOffset = body;
      // A truncated file still plays what it holds.
      info.dataBytes = std::min(size, bytes.size() - body);
      // In 16-bit stereo a frame is 4 bytes, so 10 data bytes give 2 frames and the odd 2 are not
      // counted.
      info.frames = int64_t(info.dataBytes / (size_t(info.channels) * (info.bitsPerSample / 8)));
      return info;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  return std::nullopt;
}

}  // namespace engine
