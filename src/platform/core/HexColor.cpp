/*
 * Turns hex colour text into float channels from 0 to 1, rejecting the whole text at the first bad
 * digit.
 */
#include "platform/core/HexColor.h"

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // With 7 characters the loop ends at i = 3 (7 < 7 fails), so alpha keeps its preset 1.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int high = HexDigit(text[1 + i * 2]), low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // For example, "80" gives (8 * 16 + 0) / 255, about 0.502.
    channels[i] = (high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
