#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// The folder of the running executable; empty when the system cannot tell.
std::filesystem::path ExecutableFolder();

// Where settings that belong to this machine rather than to the player go (the window's place,
// pad mappings): $XDG_CONFIG_HOME/application, or ~/.config/application when that is unset or
// not absolute. Empty when neither can be found. Not created here.
std::filesystem::path UserConfigFolder(std::string_view application);

}  // namespace engine
