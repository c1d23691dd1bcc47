#include "platform/app/PadMappings.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/io/Files.h"

namespace engine {

namespace {
// The whole community file is about half a megabyte.
constexpr size_t kLargestMappingsFile = 8u << 20;
}  // namespace

int AddPadMappings(const std::filesystem::path& file) {
  if (!Files::Exists(file)) return 0;
  std::string text;
  try {
    text = Files::ReadAll(file, kLargestMappingsFile);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "input: the pad mappings are not read: %s\n", e.what());
    return 0;
  }
  // SDL ranks these below the environment's, so SDL_GAMECONTROLLERCONFIG keeps the last word.
  const int added = SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(text.data(), int(text.size())), 1);
  if (added < 0) {
    std::fprintf(stderr, "input: the pad mappings in %s are not read: %s\n", file.string().c_str(), SDL_GetError());
    return 0;
  }
  return added;
}

}  // namespace engine
