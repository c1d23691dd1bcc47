#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui::utf8 {

// The text with every malformed byte sequence replaced by U+FFFD, so odd input still shows.
std::string Sanitize(std::string_view text);
// The code points, each as its own byte string; a malformed byte becomes U+FFFD, as in Sanitize.
std::vector<std::string> Split(std::string_view text);
size_t CodePointCount(std::string_view text);
// The code point of the first character, U+FFFD when it is malformed.
char32_t Decode(std::string_view character);
// Drops the last code point (all of its bytes); nothing happens to an empty string.
void PopBack(std::string& text);

}  // namespace engine::ui::utf8
