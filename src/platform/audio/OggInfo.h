#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The format and length of an Ogg Vorbis file, read from its first page and its last ones
// alone: a streamed clip's length is known without reading (or decoding) the music.
struct OggInfo {
  int sampleRate = 0;
  int channels = 0;
  int64_t frames = 0;  // samples per channel: the granule position of the last complete page

  double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }

  // How much of each end of a file Parse needs. The first page holds the 30-byte
  // identification packet alone; the last is usually a few KiB, and at most the largest page
  // Ogg allows.
  static constexpr size_t kHeadBytes = 512;
  static constexpr size_t kUsualTailBytes = 8 << 10;
  static constexpr size_t kLargestPage = 27 + 255 + 255 * 255;

  // `head` is the start of the file, `tail` its end (they may overlap or be the whole file).
  // Empty unless the head is a Vorbis identification page and the tail holds a complete page
  // that ends audio. A truncated file still plays what its pages hold.
  static std::optional<OggInfo> Parse(std::string_view head, std::string_view tail);
};

}  // namespace engine
