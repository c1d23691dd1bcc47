#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A value for a message on one line of a terminal: a path, a word of a script, a damaged save
// can hold any bytes and be any length. Printable ASCII stays as it is; every other byte, and
// the backslash, becomes \xNN; past `longest` bytes of the value the rest is cut to "...".
std::string Printable(std::string_view text, size_t longest = 200);

}  // namespace engine
