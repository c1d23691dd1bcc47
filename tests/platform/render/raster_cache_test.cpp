/*
 * Checks that RasterCache draws an SVG once, keeps the pixels as a file, and serves that file
 * while it fits the art and is intact. A cache gets two folders: a shipped one it reads, and the
 * player's, where it also writes. Tests often build a new RasterCache per call to stand for a
 * later start, so what is found must come from disk. Some plant or damage entry files directly and
 * compare the pixels with art drawn without a cache.
 */
#include "platform/render/RasterCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "RenderTestArt.h"
#include "platform/io/Files.h"
#include "platform/render/SvgRaster.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using render_test::SquareSvg;

using Pixels = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
// Takes over the surface and frees it. Calls whose result is dropped use it too: they run for the
// file they leave behind, and the temporary still frees the pixels.
Pixels Own(SDL_Surface* s) { return Pixels(s, SDL_FreeSurface); }

bool Same(const SDL_Surface& a, const SDL_Surface& b) {
  // Sizes and pitch are compared first, because the byte comparison reads a.pitch * a.h bytes from
  // both surfaces.
  return a.w == b.w && a.h == b.h && a.pitch == b.pitch &&
         std::memcmp(a.pixels, b.pixels, size_t(a.pitch) * size_t(a.h)) == 0;
}

// The colour at the middle, as 0xRRGGBB.
uint32_t Middle(const SDL_Surface& s) {
  const auto* p = static_cast<const uint8_t*>(s.pixels) + (s.h / 2) * s.pitch + (s.w / 2) * 4;
  return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

class RasterCacheTest : public ::testing::Test {
 protected:
  testing_support::TemporaryDirectory shipped, player;
  const std::string red = SquareSvg("#ff0000", 40);
  const std::string blue = SquareSvg("#0000ff", 40);

  // An entry is named from the SVG's text and size. The file name passed to Pixels plays no part
  // in it and turns up in messages.
  std::filesystem::path EntryOf(const std::filesystem::path& folder, const std::string& svg, int side) {
    return folder / RasterCache::EntryName(svg, side, side);
  }
};

TEST_F(RasterCacheTest, RasterizedOnceThenReadBackAsTheSamePixels) {
  const Pixels drawn = Own(RasterizeSvg(red, 80, 80));
  ASSERT_TRUE(drawn);
  const Pixels first = Own(RasterCache({{}, player.path()}).Pixels(red, 80, 80, "red.svg"));
  ASSERT_TRUE(first);
  EXPECT_TRUE(Same(*first, *drawn));
  ASSERT_TRUE(Files::Exists(EntryOf(player.path(), red, 80)));

  // What a later start gets is the entry: planted under the blue art's name, it is served.
  std::filesystem::copy_file(EntryOf(player.path(), red, 80), EntryOf(player.path(), blue, 80));
  const Pixels later = Own(RasterCache({{}, player.path()}).Pixels(blue, 80, 80, "blue.svg"));
  ASSERT_TRUE(later);
  EXPECT_TRUE(Same(*later, *drawn));
}

TEST_F(RasterCacheTest, AnEditedSvgOrAnotherSizeIsNeverServedStale) {
  const RasterCache cache({{}, player.path()});
  Own(cache.Pixels(red, 80, 80, "art.svg"));
  // Same file name and size as before but other text, so a cache that went by the name would
  // return red here.
  const Pixels edited = Own(cache.Pixels(blue, 80, 80, "art.svg"));
  EXPECT_EQ(Middle(*edited), 0x0000ffu);
  const Pixels bigger = Own(cache.Pixels(red, 120, 120, "art.svg"));
  EXPECT_EQ(bigger->w, 120);
  EXPECT_EQ(Middle(*bigger), 0xff0000u);
  EXPECT_NE(RasterCache::EntryName(red, 80, 80), RasterCache::EntryName(red, 80, 81));
}

TEST_F(RasterCacheTest, ADamagedEntryIsMadeAgainWhole) {
  const Pixels drawn = Own(RasterizeSvg(red, 80, 80));
  Own(RasterCache({{}, player.path()}).Pixels(red, 80, 80, "red.svg"));
  const std::string whole = Files::ReadAll(EntryOf(player.path(), red, 80));
  std::string flipped = whole;
  // The length stays right and a single bit differs, so only a check over the contents can notice
  // it.
  flipped[whole.size() / 2] ^= 0x40;
  std::string otherSize = whole;
  otherSize[8] = 81;  // the width
  const struct {
    const char* what;
    std::string bytes;
  } damages[] = {{"empty", ""},
                 {"cut short", whole.substr(0, whole.size() - 7)},
                 {"a byte flipped", flipped},
                 {"another size", otherSize},
                 {"not an entry", "PNG or something"}};
  for (const auto& damage : damages) {
    Files::WriteReplacing(EntryOf(player.path(), red, 80), damage.bytes);
    const Pixels read = Own(RasterCache({{}, player.path()}).Pixels(red, 80, 80, "red.svg"));
    ASSERT_TRUE(read) << damage.what;
    EXPECT_TRUE(Same(*read, *drawn)) << damage.what;
    // The bad file has to be replaced as well as passed over; otherwise each later start would
    // draw the art again.
    EXPECT_EQ(Files::ReadAll(EntryOf(player.path(), red, 80)), whole) << damage.what << ": not made again";
  }
}

TEST_F(RasterCacheTest, TheShippedFolderIsReadAndWhatItLacksGoesToThePlayers) {
  // Fills the shipped folder by using it once as the writable one.
  Own(RasterCache({{}, shipped.path()}).Pixels(red, 80, 80, "red.svg"));
  const RasterCache game({shipped.path(), player.path()});
  Own(game.Pixels(red, 80, 80, "red.svg"));
  EXPECT_FALSE(Files::Exists(EntryOf(player.path(), red, 80))) << "shipped art is not copied";
  Own(game.Pixels(blue, 80, 80, "blue.svg"));
  EXPECT_TRUE(Files::Exists(EntryOf(player.path(), blue, 80)));
  EXPECT_FALSE(Files::Exists(EntryOf(shipped.path(), blue, 80)));

  // A damaged shipped entry is drawn again and kept in the player's folder.
  Files::WriteReplacing(EntryOf(shipped.path(), red, 80), "damaged");
  const Pixels read = Own(game.Pixels(red, 80, 80, "red.svg"));
  EXPECT_EQ(Middle(*read), 0xff0000u);
  EXPECT_TRUE(Files::Exists(EntryOf(player.path(), red, 80)));
}

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenOnlyCostsTheNextStartItsTime) {
  // A plain file sits where the folder should be, so neither the folder nor entries in it can be
  // created.
  Files::WriteReplacing(player / "blocked", "a file where the cache folder should be");
  const RasterCache cache({{}, player / "blocked"});
  testing::internal::CaptureStderr();
  const Pixels red80 = Own(cache.Pixels(red, 80, 80, "red.svg"));
  const Pixels blue80 = Own(cache.Pixels(blue, 80, 80, "blue.svg"));
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(red80 && blue80);
  EXPECT_EQ(Middle(*blue80), 0x0000ffu);
  // Two writes fail but one line is printed, and it names the first art. Both pictures must come
  // back all the same.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("red.svg"), std::string::npos) << said;
}

TEST_F(RasterCacheTest, ArtThatCannotBeDrawnIsNamedAndNotKept) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(RasterCache({{}, player.path()}).Pixels("not an svg", 80, 80, "broken.svg"), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("broken.svg"), std::string::npos);
  // A failed drawing must leave no entry, or a later start would find that instead of trying
  // again.
  EXPECT_TRUE(std::filesystem::is_empty(player.path()));
}

}  // namespace
}  // namespace engine
