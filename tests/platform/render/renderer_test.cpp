/*
 * Draws solid fills and a small two-colour sprite into offscreen render targets and checks the
 * pixels that come back. The usual path is clear, draw, ReadPixels, then sample points well inside
 * the areas that should hold a colour. Sample positions are worked out from the 64x32 target and
 * the destination rectangles, so changing either means moving the samples too. Saving to PNG,
 * resizing the target and drawing one sprite with several renderers are checked in the same way.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "RenderTestArt.h"
#include "platform/render/Sprite.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using render_test::Near;

// A 4x4 sprite: left half red, right half blue, so flips and rotations show.
SpriteRef HalfRedHalfBlue() {
  // RGBA32 puts the bytes in the order R, G, B, A on any machine, and one pixel fills exactly one
  // Uint32.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<Uint32*>(s->pixels);
  // The pitch is in bytes, so pitch / 4 is the row length in pixels; it may be more than 4 if rows
  // are padded. Columns 0 and 1 become red, 2 and 3 blue.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      px[y * (s->pitch / 4) + x] = x < 2 ? SDL_MapRGBA(s->format, 255, 0, 0, 255) : SDL_MapRGBA(s->format, 0, 0, 255, 255);
  return Sprite::FromSurface(s, "halves", 4);
}

class RendererTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so a clip rect or a resize in one test
  // cannot leak into the next.
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(64, 32);
};

TEST_F(RendererTest, OffscreenHasTheAskedSizeAndClears) {
  // An assert, because the lines below would dereference a null renderer.
  ASSERT_TRUE(renderer);
  EXPECT_TRUE(renderer->offscreen());
  EXPECT_EQ(renderer->outputWidth(), 64);
  EXPECT_EQ(renderer->outputHeight(), 32);
  renderer->Clear(Color::Hex(0x336699));
  const PixelBuffer pixels = renderer->ReadPixels();
  // One entry per pixel, 2048 in all, checked before the far corner is indexed.
  ASSERT_EQ(pixels.pixels.size(), 64u * 32u);
  EXPECT_TRUE(Near(pixels.At(0, 0), 0x33, 0x66, 0x99, 0));
  EXPECT_TRUE(Near(pixels.At(63, 31), 0x33, 0x66, 0x99, 0));
}

TEST_F(RendererTest, FillRectBlendsWithItsAlphaAndStaysInsideTheClipRect) {
  renderer->Clear(Color::Black());
  // The clip covers x 0 to 31 and the fill x 16 to 47, so they overlap in 16 to 31. The samples
  // below take one point from each zone: x 8 is clipped in but not filled, 20 is both, 40 is
  // filled but clipped away.
  renderer->SetClipRect({0, 0, 32, 32});
  // White at half alpha over black gives 0.5 * 255, about 128.
  renderer->FillRect({16, 0, 32, 32}, {1, 1, 1, 0.5f});
  ASSERT_TRUE(renderer->clipRect().has_value());
  renderer->ClearClipRect();
  const PixelBuffer pixels = renderer->ReadPixels();
  EXPECT_TRUE(Near(pixels.At(8, 8), 0, 0, 0));
  EXPECT_TRUE(Near(pixels.At(20, 8), 128, 128, 128));
  EXPECT_TRUE(Near(pixels.At(40, 8), 0, 0, 0)) << "the clip rect must stop the fill";
}

TEST_F(RendererTest, SpriteFillsItsDestinationWithTintAndFlip) {
  const SpriteRef sprite = HalfRedHalfBlue();
  // Expected colours for one point in each half. The tint multiplies the art: green times red or
  // blue leaves black on both sides, and alpha 0.5 over the black clear halves 255 to 128.
  struct Case {
    const char* name;
    DrawOptions options;
    int left[3], right[3];
  } cases[] = {
      {"plain", {}, {255, 0, 0}, {0, 0, 255}},
      {"flipped", {.flipX = true}, {0, 0, 255}, {255, 0, 0}},
      {"tinted green", {.tint = {0, 1, 0, 1}}, {0, 0, 0}, {0, 0, 0}},
      {"half transparent", {.tint = {1, 1, 1, 0.5f}}, {128, 0, 0}, {0, 0, 128}},
      // Counter-clockwise half turn puts the right half on the left, same as a flip for this art.
      {"half turn", {.angle = 180}, {0, 0, 255}, {255, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing for each case matters, as the half transparent one blends with whatever is already
    // there.
    renderer->Clear(Color::Black());
    // The 4 art pixels are stretched to 32, 8 screen pixels each. So x 20 lies in the first
    // column, 44 in the last, both away from the colour edge at 32, and 4 lies left of the
    // destination.
    renderer->DrawSprite(*sprite, {16, 0, 32, 32}, c.options);
    const PixelBuffer pixels = renderer->ReadPixels();
    EXPECT_TRUE(Near(pixels.At(20, 16), c.left[0], c.left[1], c.left[2], 4));
    EXPECT_TRUE(Near(pixels.At(44, 16), c.right[0], c.right[1], c.right[2], 4));
    EXPECT_TRUE(Near(pixels.At(4, 16), 0, 0, 0, 0)) << "nothing outside the destination";
  }
}

TEST_F(RendererTest, QuarterTurnIsCounterClockwiseOnScreen) {
  // Left half red turned a quarter counter-clockwise: red ends at the bottom.
  const SpriteRef sprite = HalfRedHalfBlue();
  renderer->Clear(Color::Black());
  renderer->DrawSprite(*sprite, {16, 0, 32, 32}, {.angle = 90});
  const PixelBuffer pixels = renderer->ReadPixels();
  // Rows count downwards, so y 28 is near the bottom and y 4 near the top. A clockwise turn would
  // swap the two colours.
  EXPECT_TRUE(Near(pixels.At(32, 28), 255, 0, 0, 4));
  EXPECT_TRUE(Near(pixels.At(32, 4), 0, 0, 255, 4));
}

TEST_F(RendererTest, SamePixelsEveryRun) {
  const SpriteRef sprite = HalfRedHalfBlue();
  // Fractional positions, an odd angle and partial alpha make rounding matter, and the buffers are
  // compared without tolerance. The closure clears first, so both renderers start from the same
  // picture.
  auto draw = [&](Renderer& r) {
    r.Clear(Color::Hex(0x101010));
    r.DrawSprite(*sprite, {3.5f, 2.25f, 40, 20}, {.angle = 33, .tint = {1, 0.8f, 0.6f, 0.9f}});
    r.FillRect({10, 10, 30, 5}, {0.2f, 0.9f, 0.3f, 0.4f});
    return r.ReadPixels();
  };
  auto other = Renderer::Offscreen(64, 32);
  const PixelBuffer first = draw(*renderer);
  EXPECT_EQ(first, draw(*other));
  // Two blank frames would match too: the sprite and the rectangle must be there.
  renderer->Clear(Color::Hex(0x101010));
  EXPECT_NE(first, renderer->ReadPixels());
  // The point (20, 12) is inside the rectangle, which spans x 10 to 39 and y 10 to 14.
  EXPECT_FALSE(Near(first.At(20, 12), 0x10, 0x10, 0x10, 4)) << "nothing drawn in the middle";
}

TEST_F(RendererTest, SavePngWritesAFileThatReadsBackWithTheOutputSize) {
  testing_support::TemporaryDirectory dir;
  renderer->Clear(Color::Hex(0xff8800));
  const std::string path = (dir / "shot.png").string();
  std::string error;
  ASSERT_TRUE(renderer->SavePng(path, &error)) << error;
  // Reading the file with SDL_image checks it independently of the renderer. The loaded surface
  // belongs to the caller, hence the free at the end.
  SDL_Surface* read = IMG_Load(path.c_str());
  ASSERT_NE(read, nullptr) << IMG_GetError();
  EXPECT_EQ(read->w, 64);
  EXPECT_EQ(read->h, 32);
  SDL_FreeSurface(read);
}

TEST_F(RendererTest, SavePngIntoAMissingFolderFailsWithAReason) {
  testing_support::TemporaryDirectory dir;
  std::string error;
  // The parent folders do not exist, so the save must return false and put a reason in the string.
  EXPECT_FALSE(renderer->SavePng((dir / "no" / "such" / "shot.png").string(), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(RendererTest, AResizedOffscreenOutputDrawsArtUploadedBeforeAndRefusesImpossibleSizes) {
  const SpriteRef sprite = HalfRedHalfBlue();
  // The clip and the first draw are there for what follows: the resize must drop the clip, and the
  // sprite must still draw after having been used on the old surface.
  renderer->SetClipRect({0, 0, 8, 8});
  renderer->DrawSprite(*sprite, {0, 0, 64, 32});
  ASSERT_TRUE(renderer->ResizeOffscreen(30, 90));
  EXPECT_EQ(renderer->outputSize(), Vec2(30, 90));
  EXPECT_FALSE(renderer->clipRect()) << "a new surface starts unclipped";
  renderer->Clear(Color::Black());
  renderer->DrawSprite(*sprite, {0, 0, 30, 90});
  const PixelBuffer pixels = renderer->ReadPixels();
  ASSERT_EQ(pixels.width, 30);
  ASSERT_EQ(pixels.height, 90);
  // The halves now meet at x 15, and row 80 lies below the old height of 32, so these samples need
  // the new surface.
  EXPECT_TRUE(Near(pixels.At(4, 80), 255, 0, 0, 4));
  EXPECT_TRUE(Near(pixels.At(26, 80), 0, 0, 255, 4));

  // A zero side, a negative side and one far too long. A refused resize reports on stderr and
  // leaves the 30x90 output as it was.
  for (const Vec2 size : {Vec2(0, 90), Vec2(30, -1), Vec2(100000, 10)}) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(renderer->ResizeOffscreen(int(size.x), int(size.y)));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("not possible"), std::string::npos);
    EXPECT_EQ(renderer->outputSize(), Vec2(30, 90));
  }
}

TEST(RendererLifetime, ImageOutlivesTheRendererThatDrewIt) {
  const SpriteRef sprite = HalfRedHalfBlue();
  {
    // The inner scope destroys the first renderer while the sprite lives on, so nothing the sprite
    // kept from that renderer may be needed by the second.
    auto first = Renderer::Offscreen(8, 8);
    first->DrawSprite(*sprite, {0, 0, 8, 8});
  }
  auto second = Renderer::Offscreen(8, 8);
  second->Clear(Color::Black());
  second->DrawSprite(*sprite, {0, 0, 8, 8});
  EXPECT_TRUE(Near(second->ReadPixels().At(1, 4), 255, 0, 0, 4));
}

}  // namespace
}  // namespace engine
