#pragma once
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

// A colour written as content writes it: "#rrggbb" (opaque) or "#rrggbbaa", hex digits in
// either case; nullopt for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
