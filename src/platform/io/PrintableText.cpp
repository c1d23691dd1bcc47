/*
 * Builds the message text byte by byte, so a multi-byte character comes out as several escapes.
 */
#include "platform/io/PrintableText.h"

#include <cstdio>

namespace engine {

std::string Printable(std::string_view text, size_t longest) {
  std::string out;
  for (const unsigned char c : text.substr(0, longest)) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
      continue;
    }
    // Backslash, x, two hex digits and the terminating zero: a newline becomes \x0A.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
    out += escaped;
  }
  return text.size() > longest ? out + "..." : out;
}

}  // namespace engine
