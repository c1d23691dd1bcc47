/*
 * Writes small SVG and PNG files to a temporary art folder, loads them through SpriteCache by
 * relative path and checks sizes, pixels and sharing. A sprite knows its size on loading, while
 * SVG pixels are made when an upload or a surface() call needs them. World size follows the art's
 * own units, 100 to a world unit, whatever resolution was rasterized. Art that cannot be loaded
 * still yields a sprite, marked as a placeholder, so callers get something to draw.
 */
#include "platform/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "RenderTestArt.h"
#include "platform/render/RasterCache.h"
#include "platform/render/Texture.h"
#include "platform/render/Renderer.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using render_test::Near;
using render_test::SquareSvg;
using render_test::WriteFile;

class SpriteCacheTest : public ::testing::Test {
 protected:
  testing_support::TemporaryDirectory art;
  // Members are built in the order they are declared, so the folder must stay above the cache,
  // which reads its path here.
  SpriteCache cache{{.artRoot = art.path().string()}};

  // Equal height and pitch are established before memcmp, so both buffers have the length being
  // compared. Whole rows are compared, including any padding.
  bool SamePixels(const Sprite& a, const Sprite& b) {
    const SDL_Surface* sa = a.texture->surface();
    const SDL_Surface* sb = b.texture->surface();
    return sa->w == sb->w && sa->h == sb->h && sa->pitch == sb->pitch &&
           std::memcmp(sa->pixels, sb->pixels, size_t(sa->pitch) * sa->h) == 0;
  }
};

TEST_F(SpriteCacheTest, SvgIsRasterizedAtTwiceItsUnitsAndSizedInWorldUnits) {
  WriteFile(art / "characters/pip/head.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"150\" height=\"50\" viewBox=\"0 0 150 50\">"
            "<rect width=\"150\" height=\"50\" fill=\"#00ff00\"/></svg>");
  const SpriteRef sprite = cache.Load("characters/pip/head.svg");
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(sprite->placeholder);
  // Two pixels per SVG unit: 150x50 units become 300x100 pixels. World size comes from the units
  // instead, 150 / 100 = 1.5, and nativeSize stays at 150.
  EXPECT_EQ(sprite->texture->width(), 300);
  EXPECT_EQ(sprite->texture->height(), 100);
  EXPECT_FLOAT_EQ(sprite->worldSize().x, 1.5f);
  EXPECT_FLOAT_EQ(sprite->worldSize().y, 0.5f);
  EXPECT_FLOAT_EQ(sprite->nativeSize().x, 150);
  EXPECT_EQ(sprite->pivot, Vec2(0.5f, 0.5f));
  const SDL_Surface* s = sprite->texture->surface();
  // Steps 50 rows down and 150 pixels of 4 bytes across, to the middle of the image. Byte 1 is
  // green and byte 3 alpha.
  const auto* px = static_cast<const uint8_t*>(s->pixels) + 50 * s->pitch + 150 * 4;
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[1], 255);
  EXPECT_EQ(px[3], 255);
}

TEST_F(SpriteCacheTest, SizeIsKnownAtOncePixelsOnlyWhileAnUploadNeedsThem) {
  // No width or height: the view box gives the size.
  WriteFile(art / "maps/sea/floor.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 480 60'>"
            "<rect width='480' height='60' fill='#123456'/></svg>");
  const SpriteRef sprite = cache.Load("maps/sea/floor.svg");
  // The view box of 480x60 units gives 4.8 by 0.6 world units.
  EXPECT_FLOAT_EQ(sprite->worldSize().x, 4.8f);
  EXPECT_FLOAT_EQ(sprite->worldSize().y, 0.6f);
  EXPECT_FALSE(sprite->texture->hasPixels()) << "loading for layout must not rasterize";
  auto renderer = Renderer::Offscreen(100, 100);
  // The draw makes the pixels, uploads them and lets them go, which is why hasPixels is false both
  // before and after.
  renderer->DrawSprite(*sprite, {0, 0, 100, 100});
  EXPECT_FALSE(sprite->texture->hasPixels()) << "uploaded pixels are not kept twice";
  EXPECT_TRUE(Near(renderer->ReadPixels().At(50, 50), 0x12, 0x34, 0x56));
  // Another renderer (an output made anew) gets them again.
  auto another = Renderer::Offscreen(100, 100);
  another->DrawSprite(*sprite, {0, 0, 100, 100});
  EXPECT_TRUE(Near(another->ReadPixels().At(50, 50), 0x12, 0x34, 0x56));
  // A resize gives the renderer a new surface, so its earlier upload cannot be relied on and the
  // pixels may have to be made again.
  ASSERT_TRUE(renderer->ResizeOffscreen(50, 50));
  renderer->DrawSprite(*sprite, {0, 0, 50, 50});
  EXPECT_TRUE(Near(renderer->ReadPixels().At(25, 25), 0x12, 0x34, 0x56));
  // Asking for the surface directly also brings the pixels back, at twice the 480 units.
  EXPECT_EQ(sprite->texture->surface()->w, 960);
}

TEST_F(SpriteCacheTest, SameArtLoadsToTheSameBytesAndIsCached) {
  // Curves and fractional widths give soft edges, where a rasterizer that varied between runs
  // would show it.
  WriteFile(art / "ui/star.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
            "<circle cx=\"32\" cy=\"32\" r=\"27.3\" fill=\"#f7c948\" stroke=\"#8a5a00\" stroke-width=\"3\"/>"
            "<path d=\"M10 40 Q32 2 54 40\" fill=\"none\" stroke=\"#fff\" stroke-width=\"2.5\"/></svg>");
  const SpriteRef first = cache.Load("ui/star.svg");
  // The same path must give the same shared sprite, not an equal copy.
  EXPECT_EQ(cache.Load("ui/star.svg"), first);
  // A second cache has to load the file itself. Without the check that the two sprites differ, the
  // byte comparison could be matching an image with itself.
  SpriteCache fresh{{.artRoot = art.path().string()}};
  const SpriteRef second = fresh.Load("ui/star.svg");
  ASSERT_NE(second, first);
  EXPECT_TRUE(SamePixels(*first, *second));
}

TEST_F(SpriteCacheTest, LoadSizedRasterizesToThePixelSizeAskedFor) {
  WriteFile(art / "maps/city/icon.svg", SquareSvg("#0000ff", 100));
  // A zero side is left open and follows from the aspect ratio, so square art asked for at 64 wide
  // is also 64 high.
  const SpriteRef sized = cache.LoadSized("maps/city/icon.svg", 64, 0);
  EXPECT_EQ(sized->texture->width(), 64);
  EXPECT_EQ(sized->texture->height(), 64);
  EXPECT_FLOAT_EQ(sized->worldSize().x, 1) << "still one world unit, just fewer pixels";
  EXPECT_FLOAT_EQ(sized->nativeSize().x, 100);
  // The sized version must not be handed out as the full-size one, so the cache has to tell the
  // two requests apart.
  EXPECT_NE(sized, cache.Load("maps/city/icon.svg"));

  WriteFile(art / "wide.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\"/>");
  // The art is fitted inside the box with its 2:1 shape kept, so the tighter side decides. For
  // 64x16 the scales are 64 / 200 = 0.32 and 16 / 100 = 0.16; the smaller gives 32x16. With one
  // side at 0 the other decides alone: 64 high gives 128 wide.
  const struct {
    int w, h, expectedW, expectedH;
  } boxes[] = {{64, 0, 64, 32}, {0, 64, 128, 64}, {64, 16, 32, 16}, {64, 64, 64, 32}};
  for (const auto& box : boxes) {
    const SpriteRef wide = cache.LoadSized("wide.svg", box.w, box.h);
    EXPECT_EQ(wide->texture->width(), box.expectedW) << box.w << "x" << box.h;
    EXPECT_EQ(wide->texture->height(), box.expectedH) << box.w << "x" << box.h;
  }
}

TEST_F(SpriteCacheTest, PngIsAcceptedAtItsOwnSize) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
  // IMG_SavePNG does not create folders, so the parent must exist first.
  std::filesystem::create_directories(art / "ui");
  ASSERT_EQ(IMG_SavePNG(s, (art / "ui/plate.png").string().c_str()), 0);
  SDL_FreeSurface(s);
  const SpriteRef sprite = cache.Load("ui/plate.png");
  EXPECT_FALSE(sprite->placeholder);
  // No doubling as for SVG: 30 pixels stay 30, and 30 / 100 gives 0.3 world units.
  EXPECT_EQ(sprite->texture->width(), 30);
  EXPECT_FLOAT_EQ(sprite->worldSize().x, 0.3f);
}

TEST_F(SpriteCacheTest, UnloadableArtGivesOneMessageAndAVisiblePlaceholder) {
  // Three ways to fail: a file that is absent, text that is no SVG, and a file that starts like a
  // PNG but holds no image.
  WriteFile(art / "broken.svg", "this is not an svg at all");
  WriteFile(art / "broken.png", "\x89PNG but not really");
  for (const char* path : {"missing/nothing.svg", "broken.svg", "broken.png"}) {
    SCOPED_TRACE(path);
    testing::internal::CaptureStderr();
    // Both loads happen inside one capture, so a second report for the same path would be seen.
    // The failure is cached like a success: the second load returns the same placeholder sprite.
    const SpriteRef first = cache.Load(path);
    const SpriteRef again = cache.Load(path);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->placeholder);
    EXPECT_EQ(again, first);
    // Decoders may add their own chatter; ours is one line naming the file.
    const size_t named = err.find(path);
    ASSERT_NE(named, std::string::npos) << err;
    // Searching again from just past the first hit finds a second mention, if there is one.
    EXPECT_EQ(err.find(path, named + 1), std::string::npos) << "named once: " << err;
  }
  // The placeholder draws as magenta and black, not as nothing.
  auto renderer = Renderer::Offscreen(64, 64);
  renderer->Clear(Color::Hex(0x00ff00));
  renderer->DrawSprite(*SpriteCache::Placeholder(), {0, 0, 64, 64});
  const PixelBuffer pixels = renderer->ReadPixels();
  // The point at x 1 lies on the white frame. The next two share a column and differ in height, so
  // they hit two cells of the pattern.
  EXPECT_TRUE(Near(pixels.At(1, 30), 255, 255, 255)) << "framed";
  EXPECT_TRUE(Near(pixels.At(12, 4), 0, 0, 0));
  EXPECT_TRUE(Near(pixels.At(12, 12), 255, 0, 255));
}

TEST(TextureTest, SvgThatCannotBeDrawnBecomesAPlaceholderOfThePromisedSize) {
  // The closure is expected to run at the first surface() call, not during construction: its
  // message must fall inside the capture that starts on the next line.
  Texture image(40, 20, [] { return RasterCache().Pixels("", 40, 20, "empty.svg"); }, "empty.svg");
  testing::internal::CaptureStderr();
  const SDL_Surface* surface = image.surface();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->w, 40);
  EXPECT_EQ(surface->h, 20);
  EXPECT_NE(err.find("empty.svg"), std::string::npos) << err;
  const auto* pixels = static_cast<const Uint8*>(surface->pixels);
  EXPECT_EQ(pixels[0], 255);  // the white frame, not transparent nothing
  EXPECT_EQ(pixels[3], 255);
  // Kept: drawing it again would only fail again.
  auto renderer = Renderer::Offscreen(40, 20);
  // The upload succeeds with the placeholder, and its pixels stay in memory, unlike those of good
  // SVG art, which are dropped after an upload.
  EXPECT_TRUE(image.UploadFor(*renderer));
  EXPECT_TRUE(image.hasPixels());
}

}  // namespace
}  // namespace engine
