#include "platform/audio/OggInfo.h"

namespace engine {

namespace {
constexpr size_t kPageHeader = 27;
constexpr uint8_t kVorbisIdentification = 1;

uint64_t ReadLE(std::string_view b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint64_t(uint8_t(b[at + size_t(i)])) << (8 * i);
  return v;
}

// The length of the page that starts at `at` (header, segment table and body), or 0 when no
// whole page of Ogg's first version starts there.
size_t PageLength(std::string_view b, size_t at) {
  if (at + kPageHeader > b.size() || b.substr(at, 4) != "OggS" || b[at + 4] != 0) return 0;
  const size_t segments = uint8_t(b[at + 26]);
  if (at + kPageHeader + segments > b.size()) return 0;
  size_t length = kPageHeader + segments;
  for (size_t i = 0; i < segments; ++i) length += uint8_t(b[at + kPageHeader + i]);
  return at + length <= b.size() ? length : 0;
}
}  // namespace

std::optional<OggInfo> OggInfo::Parse(std::string_view head, std::string_view tail) {
  const size_t first = PageLength(head, 0);
  const size_t packet = kPageHeader + (first ? uint8_t(head[26]) : 0);
  // The identification packet: type, "vorbis", version, channels, rate.
  if (!first || first < packet + 16 || uint8_t(head[packet]) != kVorbisIdentification ||
      head.substr(packet + 1, 6) != "vorbis" || ReadLE(head, packet + 7, 4) != 0)
    return std::nullopt;
  OggInfo info;
  info.channels = uint8_t(head[packet + 11]);
  info.sampleRate = int(ReadLE(head, packet + 12, 4));
  if (info.channels == 0 || info.sampleRate <= 0) return std::nullopt;

  // The last whole page where a packet ends (a granule position of -1 says none does).
  for (size_t at = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; at-- > 0;) {
    if (!PageLength(tail, at)) continue;
    const int64_t granule = int64_t(ReadLE(tail, at + 6, 8));
    if (granule <= 0) continue;  // header pages end at 0
    info.frames = granule;
    return info;
  }
  return std::nullopt;
}

}  // namespace engine
