/*
 * Checks and cuts UTF-8 by one test of what is well formed, SequenceLength, which Sanitize, Split
 * and Decode ask before they use any bytes. CodePointCount and PopBack skip that test and only
 * tell continuation bytes from others, so their results agree with Split on well-formed text but
 * may differ on malformed text.
 */
#include "platform/ui/Utf8.h"

#include <cstdint>

namespace engine::ui::utf8 {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at i, or 0 when it is malformed.
size_t SequenceLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t lead = byte(i);
  size_t length;
  uint32_t min;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) { length = 2; min = 0x80; }
  else if ((lead & 0xF0) == 0xE0) { length = 3; min = 0x800; }
  else if ((lead & 0xF8) == 0xF0) { length = 4; min = 0x10000; }
  else return 0;
  // Must come before the loop below, which would otherwise read past the end of a cut-off
  // sequence.
  if (i + length > s.size()) return 0;
  uint32_t cp = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Refuses overlong forms, surrogates and values past Unicode's end: C0 80 decodes to 0, below
  // its min of 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

char32_t Decode(std::string_view character) {
  const size_t length = character.empty() ? 0 : SequenceLength(character, 0);
  if (length == 0) return 0xFFFD;
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(character[k]); };
  // One byte keeps seven bits; shifting the mask by 1 would turn 'A' (0x41) into 0x01.
  char32_t cp = byte(0) & (length == 1 ? 0x7F : 0x7F >> length);
  for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (byte(k) & 0x3F);
  return cp;
}

std::string Sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceLength(text, i);
    if (n == 0) {
      out += kReplacement;
      // Skips one byte only, so E2 41 gives U+FFFD and still keeps the 'A'.
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceLength(text, i);
    if (n == 0) {
      out.emplace_back(kReplacement);
      ++i;
    } else {
      out.emplace_back(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (char c : text)
    if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++count;
  return count;
}

void PopBack(std::string& text) {
  // Continuation bytes go first, then the byte that led them: C3 A9 loses A9, then C3, and stops.
  while (!text.empty()) {
    const bool continuation = (static_cast<uint8_t>(text.back()) & 0xC0) == 0x80;
    text.pop_back();
    if (!continuation) return;
  }
}

}  // namespace engine::ui::utf8
