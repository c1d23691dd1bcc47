#include "platform/render/RasterCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zstd.h>

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/io/FileError.h"
#include "platform/io/Files.h"
#include "platform/render/SvgRaster.h"

namespace engine {

namespace {
// An entry: this tag, the width and height (4 bytes each, little-endian), then one zstd frame
// with its checksum holding the RGBA32 rows. Vector art compresses to a hundredth and comes
// back at memory speed: a full-HD background in a few milliseconds, where rasterizing it
// takes a fifth of a second.
constexpr char kTag[8] = {'K', 'P', 'R', 'A', 'S', 'T', 'E', '1'};
constexpr size_t kHeader = sizeof kTag + 8;
constexpr int kCompression = 3;
constexpr const char* kExtension = ".raster";

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
uint32_t GetU32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(b[at + size_t(i)])) << (8 * i);
  return v;
}

uint64_t Fnv1a(uint64_t hash, std::string_view bytes) {
  for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
  return hash;
}

size_t PixelBytes(int width, int height) { return size_t(width) * size_t(height) * 4; }

std::string Encode(const SDL_Surface& pixels) {
  assert(pixels.format->format == SDL_PIXELFORMAT_RGBA32 && pixels.pitch == pixels.w * 4);
  const size_t raw = PixelBytes(pixels.w, pixels.h);
  std::string out(kTag, sizeof kTag);
  PutU32(out, uint32_t(pixels.w));
  PutU32(out, uint32_t(pixels.h));
  out.resize(kHeader + ZSTD_compressBound(raw));
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, kCompression);
  ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
  const size_t packed = ZSTD_compress2(context, out.data() + kHeader, out.size() - kHeader, pixels.pixels, raw);
  ZSTD_freeCCtx(context);
  if (ZSTD_isError(packed)) return {};
  out.resize(kHeader + packed);
  return out;
}

// The pixels of an entry that is whole and of this size; nullptr otherwise.
SDL_Surface* Decode(std::string_view entry, int width, int height) {
  if (entry.size() < kHeader || entry.compare(0, sizeof kTag, std::string_view(kTag, sizeof kTag)) != 0 ||
      GetU32(entry, sizeof kTag) != uint32_t(width) || GetU32(entry, sizeof kTag + 4) != uint32_t(height))
    return nullptr;
  const std::string_view frame = entry.substr(kHeader);
  const size_t raw = PixelBytes(width, height);
  if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != raw) return nullptr;
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  assert(pixels && pixels->pitch == width * 4 && "out of memory for an image");
  // The frame's checksum catches damage the sizes cannot.
  const size_t got = ZSTD_decompress(pixels->pixels, raw, frame.data(), frame.size());
  if (ZSTD_isError(got) || got != raw) {
    SDL_FreeSurface(pixels);
    return nullptr;
  }
  return pixels;
}

SDL_Surface* ReadEntry(const std::filesystem::path& folder, const std::string& entry, int width, int height) {
  if (folder.empty()) return nullptr;
  const std::filesystem::path file = folder / entry;
  if (!Files::Exists(file)) return nullptr;
  try {
    // Nothing valid is longer than its pixels stored as they are.
    return Decode(Files::ReadAll(file, kHeader + ZSTD_compressBound(PixelBytes(width, height))), width, height);
  } catch (const FileError&) {
    return nullptr;
  }
}
}  // namespace

std::string RasterCache::EntryName(std::string_view svg, int width, int height) {
  const SDL_version* rasterizer = IMG_Linked_Version();
  uint64_t hash = 0xcbf29ce484222325ull;
  hash = Fnv1a(hash, std::string_view(kTag, sizeof kTag));
  hash = Fnv1a(hash, std::to_string(rasterizer->major) + "." + std::to_string(rasterizer->minor) + "." +
                         std::to_string(rasterizer->patch) + " " + std::to_string(width) + "x" + std::to_string(height) + " ");
  hash = Fnv1a(hash, svg);
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return name + std::string(kExtension);
}

SDL_Surface* RasterCache::Pixels(std::string_view svg, int width, int height, const std::string& name) const {
  const std::string entry = EntryName(svg, width, height);
  if (SDL_Surface* kept = ReadEntry(folders_.player, entry, width, height)) return kept;
  if (SDL_Surface* shipped = ReadEntry(folders_.shipped, entry, width, height)) return shipped;
  SDL_Surface* drawn = RasterizeSvg(svg, width, height);
  if (!drawn) {
    std::fprintf(stderr, "art: cannot draw %s (%s); drawing a placeholder\n", name.c_str(), IMG_GetError());
    return nullptr;
  }
  Keep(entry, *drawn, name);
  return drawn;
}

void RasterCache::Keep(const std::string& entry, const SDL_Surface& pixels, const std::string& name) const {
  if (folders_.player.empty()) return;
  const std::string bytes = Encode(pixels);
  if (bytes.empty()) return;
  try {
    Files::WriteReplacing(folders_.player / entry, bytes);
  } catch (const FileError& e) {
    // The art still draws; only the next start rasterizes it again.
    if (!std::exchange(toldUnwritable_, true))
      std::fprintf(stderr, "art: cannot keep %s rasterized (%s); it is drawn again next time\n", name.c_str(), e.what());
  }
}

}  // namespace engine
