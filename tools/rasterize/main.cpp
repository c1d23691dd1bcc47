// Rasterizes every SVG of the art folder at the size the game draws it at, into the raster
// cache folder that ships with the game: rasterize --art DIR --out DIR
// Entries already there are kept, entries of art that changed or went are removed, so the
// folder holds exactly the game's art of this build. The game reads them as its own cache.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/io/FileError.h"
#include "platform/io/Files.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/Texture.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  fs::path art, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--art") art = argv[i + 1];
    else if (arg == "--out") out = argv[i + 1];
  }
  if (art.empty() || out.empty()) {
    std::fprintf(stderr, "usage: rasterize --art DIR --out DIR\n");
    return 2;
  }
  fs::create_directories(out);
  std::vector<fs::path> svgs;
  for (const auto& entry : fs::recursive_directory_iterator(art))
    if (entry.path().extension() == ".svg") svgs.push_back(fs::relative(entry.path(), art));
  std::sort(svgs.begin(), svgs.end());

  // The game's own sprite cache, so every size is the one the game asks for.
  engine::SpriteCacheSettings settings;
  settings.artRoot = art.string();
  settings.rasters.player = out;
  engine::SpriteCache sprites(settings);
  std::set<std::string> wanted;
  int failures = 0;
  for (const fs::path& svg : svgs) {
    const engine::SpriteRef sprite = sprites.Load(svg.generic_string());
    const engine::Texture& texture = *sprite->texture;
    texture.surface();  // found in the folder, or rasterized and added to it
    std::string entry;
    try {
      entry = engine::RasterCache::EntryName(engine::Files::ReadAll(art / svg), texture.width(), texture.height());
    } catch (const engine::FileError& e) {
      std::fprintf(stderr, "rasterize: %s\n", e.what());
    }
    // Art that cannot be drawn has said why and has no entry.
    if (sprite->placeholder || entry.empty() || !engine::Files::Exists(out / entry)) ++failures;
    else wanted.insert(entry);
    sprites.Clear();  // one image's pixels in memory at a time
  }
  for (const auto& entry : fs::directory_iterator(out))
    if (!wanted.count(entry.path().filename().string())) fs::remove(entry.path());
  std::printf("rasterize: %zu images in %s\n", wanted.size(), out.string().c_str());
  return failures == 0 ? 0 : 1;
}
