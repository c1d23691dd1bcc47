#pragma once
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Vector art rasterized once per size and kept on disk, so a start reads pixels instead of
// drawing them again. An entry is named by a hash of everything that made it (the SVG's
// bytes, the pixel size, the rasterizer's version): an edited SVG or another size is never
// served stale. An entry that cannot be read back whole (cut short, damaged, another
// format) is made again. Two folders: one filled at build time and shipped with the game,
// only read, and the player's cache, where what is missing is added.
class RasterCache {
 public:
  struct Folders {
    std::filesystem::path shipped;  // empty: none
    std::filesystem::path player;   // empty: nothing is kept
  };

  explicit RasterCache(Folders folders = {}) : folders_(std::move(folders)) {}

  const Folders& folders() const { return folders_; }

  // RGBA32 pixels of the SVG at width x height, from an entry or rasterized now (and then
  // kept in the player's folder; a folder that cannot be written says so once on stderr).
  // nullptr, with a message naming `name`, when the SVG cannot be drawn.
  SDL_Surface* Pixels(std::string_view svg, int width, int height, const std::string& name) const;

  // The file an entry of this art at this size has in either folder.
  static std::string EntryName(std::string_view svg, int width, int height);

 private:
  void Keep(const std::string& entry, const SDL_Surface& pixels, const std::string& name) const;

  Folders folders_;
  mutable bool toldUnwritable_ = false;
};

}  // namespace engine
