#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Input.h"

namespace engine {

// Keys by the names people write in scripts and screen files: a letter or digit, or space,
// return (enter), escape, backspace, tab, left, right, up, down, f11.
std::optional<KeyCode> KeyFromName(std::string_view name);
// How a key is shown on a button: "Z", "M", "Space".
std::string KeyLabel(KeyCode key);
// What the key types on its own, as a keyboard sends it with the key: a letter (lower case), a
// digit or a space; nothing for the other keys.
std::string TextOfKey(KeyCode key);

}  // namespace engine
