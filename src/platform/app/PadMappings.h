#pragma once
#include <filesystem>

namespace engine {

// Adds the game controller mappings of `file` (SDL's text format, one pad a line, as in the
// community's gamecontrollerdb.txt) to those SDL knows. Mappings given in the
// SDL_GAMECONTROLLERCONFIG environment variable still win for the same pad. No file adds
// nothing; one that cannot be read is reported on stderr. Needs SDL's game controller
// subsystem; returns how many mappings were added.
int AddPadMappings(const std::filesystem::path& file);

}  // namespace engine
