#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The name of `known` that `typed` most likely meant: the one fewest edits away (a letter
// added, dropped, changed, or two swapped: "lenght" is one edit from "length"), when that is
// close enough to be a typo rather than another word. Nothing otherwise.
std::optional<std::string> NearestName(std::string_view typed, const std::vector<std::string>& known);

}  // namespace engine
