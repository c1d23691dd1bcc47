#include "ContentPaths.h"

#include <filesystem>

void ApplyContentPaths(engine::AppSettings& settings) {
  const std::filesystem::path content = KP_CONTENT_DIR;
  const std::filesystem::path generated = KP_GENERATED_DIR;
  settings.artDirectory = content / "art";
  settings.rasterizedArtDirectory = generated / "art";
  settings.soundDirectory = generated / "sound";
  settings.screenDirectory = content / "screens";
}

std::string ContentDataDirectory() { return (std::filesystem::path(KP_CONTENT_DIR) / "data").string(); }
