/*
 * Draws widgets offscreen and compares single pixels with positions worked out by hand. The first
 * tests cover stacking, letterboxing, rotation and image fill modes, then the focus ring band by
 * band. The text tests render through a font library, partly on a canvas and partly by asking it
 * directly, and check caching, fallback fonts, wrapping and characters that cannot be drawn.
 * Expected coordinates assume the default 1280x720 output, where a design point is one pixel,
 * unless a test picks another size.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;
using Pixel = PixelBuffer::Pixel;

using testing::kBlack;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;

// A null parent puts the image on the default canvas, after the widgets already there and so above
// them.
Image& Solid(UiTestScene& ui, const std::string& name, Vec2 position, Vec2 size, Color color, Object* parent = nullptr) {
  Image& image = ui.Widget(name, position, size, parent).AddComponent<Image>();
  image.SetColor(color);
  return image;
}

TEST(CanvasDrawing, ChildrenDrawOverParentsAndLaterSiblingsOverEarlierOnesInactiveOnesNot) {
  UiTestScene ui;
  // Back covers x 440..840. The child and the sibling both overlap it, so green and blue show only
  // if they draw later. The hidden image would cover x 440..540, so red at 490 shows that it was
  // skipped.
  Image& back = Solid(ui, "back", {0, 0}, {400, 400}, Color::Hex(0xff0000));
  Solid(ui, "child", {0, 0}, {100, 100}, Color::Hex(0x00ff00), &back.object());
  Solid(ui, "sibling", {150, 0}, {100, 100}, Color::Hex(0x0000ff));
  Image& hidden = Solid(ui, "hidden", {-150, 0}, {100, 100}, Color::Hex(0x0000ff));
  hidden.object().SetActive(false);
  const PixelBuffer px = ui.Draw();
  EXPECT_EQ(px.At(640, 360), kGreen);
  EXPECT_EQ(px.At(790, 360), kBlue);
  EXPECT_EQ(px.At(490, 360), kRed);
  EXPECT_EQ(px.At(100, 100), kBlack);
}

TEST(CanvasDrawing, HigherOrderCanvasesDrawOnTopAndTheFitLetterboxes) {
  UiTestScene ui(1000, 1000);
  CanvasSettings top;
  top.order = 2;
  Canvas& over = ui.AddCanvas("over", top);
  Solid(ui, "square", {0, 0}, {128, 128}, Color::Hex(0x00ff00), &over.object());
  // Registered after `over` but lower in order: drawn below it.
  Object& full = ui.scene.CreateObject("full", &ui.AddCanvas("late").object());
  // Fills its whole canvas, so the edges of the red area are the edges of the fitted screen.
  full.AddComponent<RectTransform>().Stretch();
  full.AddComponent<Image>().SetColor(Color::Hex(0xff0000));
  const PixelBuffer px = ui.Draw();
  // 1280x720 fitted into 1000x1000: 1000x562.5, centred vertically.
  EXPECT_EQ(px.At(500, 500), kGreen);
  EXPECT_EQ(px.At(10, 300), kRed);
  // The fitted image leaves bars of 218.75 rows above and below, so rows 200 and 800 lie in them.
  EXPECT_EQ(px.At(500, 200), kBlack);
  EXPECT_EQ(px.At(500, 800), kBlack);
  // The square is 128 design pixels, 100 output pixels.
  EXPECT_EQ(px.At(500 + 48, 500), kGreen);
  // The scale is 1000/1280, so half of the square's 128 is 50 pixels: 48 from the centre is inside
  // and 53 outside.
  EXPECT_EQ(px.At(500 + 53, 500), kRed);
}

TEST(CanvasDrawing, TurnedAndScaledImagesDrawTurnedAboutTheirPivot) {
  UiTestScene ui;
  Image& bar = Solid(ui, "bar", {0, 0}, {300, 20}, Color::Hex(0x00ff00));
  bar.transform().SetLocalRotation(90);
  // The scale applies along the bar's own length before the turn, which makes it 150 tall and 20
  // wide. Applied after the turn, it would leave the bar 300 tall and the pixel 90 above the
  // centre would be green.
  bar.transform().SetLocalScale({0.5f, 1, 1});
  const PixelBuffer px = ui.Draw();
  EXPECT_EQ(px.At(640, 360 - 60), kGreen);
  EXPECT_EQ(px.At(640, 360 + 60), kGreen);
  EXPECT_EQ(px.At(640, 360 - 90), kBlack);
  EXPECT_EQ(px.At(640 + 60, 360), kBlack);
}

// 3:1 art in three upright stripes: red, green, blue.
SpriteRef Stripes() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 32, SDL_PIXELFORMAT_RGBA32);
  // Packing through the surface's own format keeps the byte order right on any platform.
  const Uint32 colours[3] = {SDL_MapRGBA(s->format, 255, 0, 0, 255), SDL_MapRGBA(s->format, 0, 255, 0, 255),
                             SDL_MapRGBA(s->format, 0, 0, 255, 255)};
  // The pitch is in bytes and may include padding, so it is divided by 4 to step in 32-bit pixels.
  // x / 10 picks the stripe.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 30; ++x) static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = colours[x / 10];
  return Sprite::FromSurface(s, "stripes");
}

// Cover scales the 30x10 art by the larger of the two ratios. For 300x300 that is 30, giving
// 900x300, whose middle 300 is exactly the green stripe. For 100x400 it is 40, again all green;
// for 900x100 it is 30, so the width fits and only height is cropped.
TEST(ImageDrawing, CoverKeepsTheArtsAspectAndCropsWhatOverflowsStretchDoesNot) {
  struct Case {
    const char* name;
    Vec2 size;
    Image::Fill fill;
    Pixel left, right;  // just inside the widget's left and right edges
  } cases[] = {
      {"square stretched", {300, 300}, Image::Fill::Stretch, kRed, kBlue},
      {"square covered: the middle third", {300, 300}, Image::Fill::Cover, kGreen, kGreen},
      {"tall covered", {100, 400}, Image::Fill::Cover, kGreen, kGreen},
      {"wide covered: all of it across", {900, 100}, Image::Fill::Cover, kRed, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiTestScene ui;
    Image& image = ui.Widget("backdrop", {0, 0}, c.size).AddComponent<Image>(Stripes());
    image.fill = c.fill;
    const PixelBuffer px = ui.Draw();
    // These are the first and last pixels inside the widget, hence the -1: a width of 300 gives
    // 490 and 789. The probes step one or two pixels off them to stay clear of the exact edge.
    const int left = int(640 - c.size.x / 2), right = int(640 + c.size.x / 2) - 1;
    const int top = int(360 - c.size.y / 2), bottom = int(360 + c.size.y / 2) - 1;
    EXPECT_EQ(px.At(left + 2, 360), c.left);
    EXPECT_EQ(px.At(right - 2, 360), c.right);
    EXPECT_EQ(px.At(640, top + 1), kGreen) << "filled to the top edge";
    EXPECT_EQ(px.At(640, bottom - 1), kGreen) << "and to the bottom";
    EXPECT_EQ(px.At(left - 2, 360), kBlack) << "nothing outside the widget";
  }
}

TEST(FocusDrawing, TheFocusedWidgetIsLiftedInsideATwoToneRoundedRingThatFollowsIt) {
  CanvasSettings settings;
  settings.focusRing = {.color = Color::Hex(0xff0000), .outlineColor = Color::Hex(0x0000ff), .width = 4,
                        .outline = 2, .gap = 3, .cornerRadius = 18, .lift = 1.05f};
  UiTestScene ui;
  Object& o = ui.scene.CreateObject("menu");
  o.AddComponent<Canvas>(settings);
  // The button goes on the new canvas and not the default one, because the ring settings belong to
  // the canvas.
  Button& button = ui.AddButton("button", {0, 0}, {200, 100}, &o);
  button.image()->SetColor(Color::Hex(0x00ff00));
  // Accepts a range instead of exact green, so slight blending on the face does not fail the test.
  const auto isFace = [](Pixel p) { return p.g > 200 && p.r < 60; };
  // Laid out at x 540..740, y 310..410; lifted by 1.05 to 535..745, 307.5..412.5; the ring is
  // 3 pixels out from there and 2 + 4 + 2 wide: dark, light, dark, its outer edge at 524..756,
  // 297..424 (whole pixels).
  PixelBuffer px = ui.Draw();
  // Both points are outside the laid-out button but inside the lifted one or its ring, so black
  // here proves that neither shows before focus.
  EXPECT_EQ(px.At(537, 360), kBlack);
  EXPECT_EQ(px.At(640, 300), kBlack);

  ASSERT_TRUE(ui.uiInput().SetFocus(&button));
  px = ui.Draw();
  EXPECT_TRUE(isFace(px.At(537, 360))) << "lifted past its laid-out edge";
  EXPECT_TRUE(isFace(px.At(640, 309)));
  // On the left the face ends at 535 and the gap at 532. The bands then run outwards as 530..532
  // dark, 526..530 light and 524..526 dark, and each probe falls within one of them.
  EXPECT_EQ(px.At(533, 360), kBlack) << "the gap";
  EXPECT_EQ(px.At(531, 360), kBlue) << "the inner dark band";
  EXPECT_EQ(px.At(527, 360), kRed) << "left side";
  EXPECT_EQ(px.At(525, 360), kBlue) << "the outer dark band";
  EXPECT_EQ(px.At(523, 360), kBlack) << "outside the ring";
  EXPECT_EQ(px.At(640, 297), kBlue) << "top side";
  EXPECT_EQ(px.At(640, 300), kRed);
  EXPECT_EQ(px.At(640, 304), kBlue);
  EXPECT_EQ(px.At(640, 420), kRed) << "bottom side";
  EXPECT_EQ(px.At(640, 423), kBlue);
  EXPECT_EQ(px.At(751, 360), kRed) << "right side";
  EXPECT_EQ(px.At(755, 360), kBlue);
  // This pixel is in the corner of the ring's bounding box, which the rounded outline leaves
  // empty.
  EXPECT_EQ(px.At(524, 297), kBlack) << "the outer corner is round";
  EXPECT_EQ(px.At(755, 423), kBlack);
  EXPECT_EQ(px.At(640, 295), kBlack);

  // Focus is not set again, so the ring has to be placed from the button's current transform at
  // each draw. The gap and bands keep their thickness although the button is stretched.
  button.transform().SetLocalPosition({100, 0, 0});
  button.transform().SetLocalScale({1.5f, 1, 1});
  px = ui.Draw();
  // Now 200 * 1.5 * 1.05 = 315 wide about x 740: 582.5..897.5, the ring 571.5..908.5.
  EXPECT_EQ(px.At(575, 360), kRed);
  EXPECT_EQ(px.At(905, 360), kRed);
  EXPECT_EQ(px.At(527, 360), kBlack);
}

TEST(TextDrawing, DrawsGlyphsInsideItsRectAndReusesTheRendering) {
  // Declared before the scene so that it is destroyed after it, since the scene keeps a pointer to
  // it as a service.
  FontLibrary fonts;
  if (!fonts.available()) GTEST_SKIP() << "no font installed";
  UiTestScene ui;
  ui.scene.SetService<FontLibrary>(&fonts);
  Object& o = ui.Widget("label", {0, 0}, {400, 100});
  TextStyle style;
  style.fontSize = 60;
  style.outlineWidth = 3;
  Text& text = o.AddComponent<Text>("Kick 99", style);
  text.SetColor(Color::Hex(0xffffff));
  PixelBuffer px = ui.Draw();
  int lit = 0, litOutside = 0;
  for (int y = 0; y < px.height; ++y)
    for (int x = 0; x < px.width; ++x) {
      // The 400x100 label centred on the output, with right and bottom edges exclusive.
      const bool inside = x >= 440 && x < 840 && y >= 310 && y < 410;
      if (px.At(x, y).r > 128) (inside ? lit : litOutside)++;
    }
  EXPECT_GT(lit, 500);
  EXPECT_EQ(litOutside, 0);
  const size_t cached = fonts.cachedCount();
  // Colour is not part of what is cached, so a recolour must add no rendering, while the new
  // string below must add one.
  text.SetColor(Color::Hex(0xffcc00));
  ui.Draw();
  EXPECT_EQ(fonts.cachedCount(), cached);
  text.SetText("Kick 100");
  ui.Draw();
  EXPECT_GT(fonts.cachedCount(), cached);
}

TEST(TextDrawing, AMissingFontFallsBackAndNoFontAtAllDrawsNothingWithoutFailing) {
  const FontSettings defaults;
  FontLibrary fallback(FontSettings{"no/such/font.otf", defaults.fallbackPaths, 16});
  // Tries the first fallback as a main font with no fallbacks of its own, to learn whether this
  // machine has it. Without it the test could not tell a broken fallback from a missing file.
  if (!FontLibrary(FontSettings{defaults.fallbackPaths.front(), {}, 16}).available()) GTEST_SKIP() << "no fallback font";
  EXPECT_TRUE(fallback.available());
  EXPECT_TRUE(fallback.Render({"ok", 20, 0, HorizontalAlign::Center}));

  // Neither path exists, so the library reports itself unavailable and Render returns null, which
  // drawing a Text must survive.
  FontLibrary none(FontSettings{"no/such/font.otf", {"no/such/either.ttf"}, 16});
  EXPECT_FALSE(none.available());
  EXPECT_EQ(none.Render({"ok", 20, 0, HorizontalAlign::Center}), nullptr);
  UiTestScene ui;
  ui.scene.SetService<FontLibrary>(&none);
  ui.Widget("label", {0, 0}, {400, 100}).AddComponent<Text>("hidden");
  const PixelBuffer px = ui.Draw();
  EXPECT_EQ(px.At(640, 360), kBlack);
}

// Names in the scripts the game's font lacks draw with the fallbacks the project installs,
// run by run: one name may mix scripts. Each character is drawn by a font that has it, so the
// rendering is not the box that stands for a character no font has.
TEST(TextDrawing, ANameInAnotherScriptDrawsItsGlyphs) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.available());
  struct Name {
    const char* script;
    const char* text;
  };
  const Name names[] = {{"Chinese", "小明"},   {"Japanese", "さくら サクラ"}, {"Korean", "민준"},
                        {"Cyrillic", "Иван"}, {"Greek", "Νίκος"},    {"mixed", "Ana 小明 Иван"}};
  const SpriteRef boxes = fonts.Render({"\u25A1\u25A1", 40, 0, HorizontalAlign::Center});
  ASSERT_TRUE(boxes);
  for (const Name& name : names) {
    SCOPED_TRACE(name.script);
    // Checked one by one, since a single missing glyph could go unnoticed in the width of a whole
    // name.
    for (const std::string& character : utf8::Split(name.text)) {
      const SpriteRef alone = fonts.Render({character, 40, 0, HorizontalAlign::Center});
      ASSERT_TRUE(alone) << character;
      EXPECT_GT(alone->region.w, 4) << character;
    }
    const SpriteRef drawn = fonts.Render({name.text, 40, 0, HorizontalAlign::Center});
    ASSERT_TRUE(drawn);
    EXPECT_GT(drawn->region.w, 20);
  }
  // Each script finds a font beyond the game's own, which has Latin letters only.
  EXPECT_EQ(fonts.FontIndexFor(U'A', 40), 0);
  // 0 is the game's font and -1 means that no font has the character, so anything above 0 is a
  // fallback.
  for (char32_t c : {U'小', U'さ', U'サ', U'민', U'И', U'Ν'}) EXPECT_GT(fonts.FontIndexFor(c, 40), 0) << int(c);
  // Wrapped, a mixed name breaks into lines and keeps every character.
  const SpriteRef oneLine = fonts.Render({"Ana 小明 Иван", 40, 0, HorizontalAlign::Left});
  // The third value is the wrap width, where 0 means no wrapping. More than 1.5 times the height
  // shows that a second line was made.
  const SpriteRef wrapped = fonts.Render({"Ana 小明 Иван", 40, 140, HorizontalAlign::Left});
  ASSERT_TRUE(oneLine && wrapped);
  EXPECT_GT(wrapped->region.h, oneLine->region.h * 1.5f);
  EXPECT_LE(wrapped->region.w, 140);
}

// A character no font has (here one of the private use area) shows as one box, never nothing.
TEST(TextDrawing, ACharacterNoFontHasShowsAsABox) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.available());
  // Guards the premise: if an installed font had this character, the comparison with the box would
  // mean nothing.
  ASSERT_EQ(fonts.FontIndexFor(U'\U000F0001', 40), -1);
  const SpriteRef box = fonts.Render({"\u25A1", 40, 0, HorizontalAlign::Center});
  const SpriteRef unknown = fonts.Render({"\U000F0001", 40, 0, HorizontalAlign::Center});
  ASSERT_TRUE(box && unknown);
  EXPECT_EQ(unknown->region.w, box->region.w);
  const SpriteRef between = fonts.Render({"a\U000F0001b", 40, 0, HorizontalAlign::Center});
  const SpriteRef without = fonts.Render({"ab", 40, 0, HorizontalAlign::Center});
  ASSERT_TRUE(between && without);
  // A dropped character would leave the text as wide as "ab", so the extra width shows that the
  // box is there between letters too.
  EXPECT_GT(between->region.w, without->region.w);
}

TEST(TextDrawing, TextTheFontCannotRenderIsReportedOnceNotEveryFrame) {
  FontLibrary fonts;
  if (!fonts.available()) GTEST_SKIP() << "no font";
  const TextRenderKey blankLines{"\n\n", 20, 0, HorizontalAlign::Center};  // no width to render
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(fonts.Render(blankLines), nullptr);
  // The repeated call must fail in the same way but add nothing to the captured output.
  EXPECT_EQ(fonts.Render(blankLines), nullptr);
  const std::string err = ::testing::internal::GetCapturedStderr();
  const size_t first = err.find("cannot render");
  ASSERT_NE(first, std::string::npos) << err;
  // Searching from just past the first match finds a second report if there is one.
  EXPECT_EQ(err.find("cannot render", first + 1), std::string::npos) << err;
}

TEST(TextDrawing, MalformedUtf8ShowsReplacementCharacters) {
  // The literal is split because a hex escape takes every hex digit after it, and "b" is one. The
  // stray byte ff becomes U+FFFD, which is EF BF BD in UTF-8.
  Text text(std::string("a\xff" "b"));
  EXPECT_EQ(text.text(), "a\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace engine::ui
