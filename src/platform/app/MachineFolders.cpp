#include "platform/app/MachineFolders.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::filesystem::path ExecutableFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  const std::filesystem::path folder(base);  // ends in a separator
  SDL_free(base);
  return folder.parent_path();
}

std::filesystem::path UserConfigFolder(std::string_view application) {
  // A relative XDG_CONFIG_HOME is invalid by the XDG rules and is ignored.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / application;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config" / application;
  return {};
}

}  // namespace engine
