/*
 * Draws small scenes into an offscreen output and reads pixels back to check placement, stacking
 * order, screen layers and screenshots. The fixture writes two coloured squares to a temporary
 * folder, loads them through a SpriteCache and gives the scene one tagged camera. Headless frames
 * draw nothing unless a screenshot is requested, so pixel tests call DrawFrame themselves through
 * DrawOnce. The last test leaves the fixture and draws into a window on SDL's dummy driver.
 */
#include "support/FrameTime.h"
#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestArt.h"
#include "platform/app/Window.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using render_test::Near;
using render_test::SquareSvg;
using render_test::WriteFile;

using testing_support::kFrame;

// A headless scene with a 3.6 camera: 100 output pixels per world unit, origin at (640, 360).
class RenderSystemTest : public ::testing::Test {
 protected:
  // The members are built by the time this body runs, so the folder exists and the RenderSystem is
  // in the scene before the camera is added. The art has to be on disk before a test loads it.
  RenderSystemTest() {
    WriteFile(art / "red.svg", SquareSvg("#ff0000"));
    WriteFile(art / "blue.svg", SquareSvg("#0000ff"));
    Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<Camera>();
    // 720 pixels over 2 * 3.6 units give 100 pixels per unit. The pixel positions in the tests
    // below depend on it.
    camera->orthographicSize = 3.6f;
    camera->backgroundColor = Color::Hex(0x203040);
  }

  SpriteRenderer& AddSprite(const char* art, Vec2 at, int order = 0, int layer = 0) {
    Object& o = scene.CreateObject(art);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    // The path is relative to the cache's artRoot. Art that cannot be found is reported here, at
    // load, and not when it is drawn.
    r.sprite = cache.Load(art);
    r.sortingOrder = order;
    r.sortingLayer = layer;
    return r;
  }

  PixelBuffer DrawOnce() {
    system.DrawFrame();
    return renderer->ReadPixels();
  }

  testing_support::TemporaryDirectory art;
  testing_support::TemporaryDirectory out;
  SpriteCache cache{{.artRoot = art.path().string()}};
  // Declared before the scene so that it outlives the RenderSystem, which refers to it.
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen();
  Scene scene;
  RenderSystem& system = scene.AddSystem(std::make_unique<RenderSystem>(scene, *renderer, RenderSystem::Mode::Headless));
  Camera* camera = nullptr;
};

TEST_F(RenderSystemTest, RegistersAsTheScenesService) {
  EXPECT_EQ(scene.GetService<RenderSystem>(), &system);
  EXPECT_EQ(system.mainCamera(), camera);
}

TEST_F(RenderSystemTest, DrawsSpritesWhereTheCameraPutsThemOverTheBackground) {
  AddSprite("red.svg", {0, 0});
  // World (3, -2) lands at 640 + 300 and 360 + 200, since pixel y grows downward. The red square
  // spans 590 to 690 on both sides of x = 640, so 592 is inside and 694 outside.
  AddSprite("blue.svg", {3, -2});
  const PixelBuffer pixels = DrawOnce();
  EXPECT_TRUE(Near(pixels.At(640, 360), 255, 0, 0));
  EXPECT_TRUE(Near(pixels.At(592, 312), 255, 0, 0)) << "one unit square spans 100 px";
  EXPECT_TRUE(Near(pixels.At(940, 560), 0, 0, 255));
  EXPECT_TRUE(Near(pixels.At(694, 360), 0x20, 0x30, 0x40)) << "just outside the red square";
  EXPECT_TRUE(Near(pixels.At(5, 5), 0x20, 0x30, 0x40));
}

TEST_F(RenderSystemTest, ObjectScaleRotationAndParentsPlaceTheSprite) {
  Object& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition({-3, 0, 0});
  Object& child = scene.CreateObject("child", &parent);
  child.transform().SetLocalScale({3, 0.5f, 1});
  child.transform().SetLocalRotation(90);
  child.AddComponent<SpriteRenderer>().sprite = cache.Load("red.svg");
  // 3 wide and 0.5 high, turned upright: 50 px wide, 300 px tall around (340, 360).
  const PixelBuffer pixels = DrawOnce();
  // The samples test both extents: 140 pixels above and below the centre lie within the half
  // height of 150, while 40 to the side and 160 down lie beyond the turned sprite's half sizes of
  // 25 and 150.
  EXPECT_TRUE(Near(pixels.At(340, 220), 255, 0, 0));
  EXPECT_TRUE(Near(pixels.At(340, 500), 255, 0, 0));
  EXPECT_FALSE(Near(pixels.At(380, 360), 255, 0, 0));
  EXPECT_FALSE(Near(pixels.At(340, 520), 255, 0, 0));
}

TEST_F(RenderSystemTest, LayerThenOrderThenCreationDecidesWhatIsOnTop) {
  struct Case {
    const char* name;
    int redOrder, redLayer, blueOrder, blueLayer;
    bool blueFirst;  // created first
    bool redOnTop;
  } cases[] = {
      {"same order: later created on top", 0, 0, 0, 0, true, true},
      {"same order: earlier created below", 0, 0, 0, 0, false, false},
      {"higher order on top", 5, 0, 1, 0, false, true},
      {"negative order below", -1, 0, 0, 0, true, false},
      {"layer beats order", 100, 0, 0, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SpriteRenderer*> made;
    if (c.blueFirst) made.push_back(&AddSprite("blue.svg", {0, 0}, c.blueOrder, c.blueLayer));
    // Shifted by 0.2 units, so red covers x 610 to 710 and blue 590 to 690. The sample at 650 is
    // inside both squares and shows whichever is on top.
    made.push_back(&AddSprite("red.svg", {0.2f, 0}, c.redOrder, c.redLayer));
    if (!c.blueFirst) made.push_back(&AddSprite("blue.svg", {0, 0}, c.blueOrder, c.blueLayer));
    const PixelBuffer pixels = DrawOnce();
    const int red = c.redOnTop ? 255 : 0;
    EXPECT_TRUE(Near(pixels.At(650, 360), red, 0, 255 - red));
    // The scene is shared by the whole table, so this pair is switched off before the next case
    // adds its own.
    for (SpriteRenderer* r : made) r->object().SetActive(false);
  }
}

TEST_F(RenderSystemTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
  SpriteRenderer& hidden = AddSprite("red.svg", {0, 0});
  SpriteRenderer& disabled = AddSprite("blue.svg", {2, 0});
  hidden.object().SetActive(false);
  disabled.SetEnabled(false);
  const PixelBuffer pixels = DrawOnce();
  EXPECT_TRUE(Near(pixels.At(640, 360), 0x20, 0x30, 0x40));
  EXPECT_TRUE(Near(pixels.At(840, 360), 0x20, 0x30, 0x40));
}

TEST_F(RenderSystemTest, MissingArtDrawsThePlaceholderAndSaysWhich) {
  // The capture has to surround the load, because that is when the message appears.
  testing::internal::CaptureStderr();
  AddSprite("characters/nobody/head.svg", {0, 0});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("characters/nobody/head.svg"), std::string::npos) << err;
  const PixelBuffer pixels = DrawOnce();
  // The placeholder need not be one solid colour: out of the 10000 pixels the sprite covers, more
  // than 2000 must be magenta.
  int magenta = 0;
  for (int y = 310; y < 410; ++y)
    for (int x = 590; x < 690; ++x) magenta += Near(pixels.At(x, y), 255, 0, 255);
  EXPECT_GT(magenta, 2000);
}

struct FillLayer : ScreenLayer {
  FillLayer(Color c, int order) : color(c), order(order) {}
  // An 80 pixel square centred on (640, 360). A red unit square in the same place reaches 10
  // pixels further on each side, which is why a sample at x = 595 still shows the world.
  void DrawScreen(Renderer& r) override { r.FillRect({600, 320, 80, 80}, color); ++draws; }
  int screenOrder() const override { return order; }
  Color color;
  int order;
  int draws = 0;
};

TEST_F(RenderSystemTest, ScreenLayersDrawOverTheWorldInScreenOrder) {
  AddSprite("red.svg", {0, 0});
  // The layers are added in a different order from their screen order, so the result depends on
  // screenOrder alone. The removed one has the highest order and would cover the others if it were
  // still drawn.
  FillLayer top(Color::Hex(0x00ff00), 10), under(Color::Hex(0xffff00), -5), gone(Color::White(), 50);
  system.AddScreenLayer(&top);
  system.AddScreenLayer(&under);
  system.AddScreenLayer(&gone);
  system.RemoveScreenLayer(&gone);
  const PixelBuffer pixels = DrawOnce();
  EXPECT_TRUE(Near(pixels.At(640, 360), 0, 255, 0));
  EXPECT_TRUE(Near(pixels.At(595, 360), 255, 0, 0)) << "world still shows around the layer";
  EXPECT_EQ(under.draws, 1);
  EXPECT_EQ(gone.draws, 0);
}

TEST_F(RenderSystemTest, HeadlessDrawsOnlyForAScreenshotWhichReadsBackAtFullSize) {
  AddSprite("red.svg", {0, 0});
  FillLayer layer(Color::Hex(0x00ff00), 0);
  system.AddScreenLayer(&layer);
  // A plain frame first: the layer's counter shows that nothing was drawn and that no screenshot
  // result exists yet.
  scene.RunFrame(kFrame);
  EXPECT_EQ(layer.draws, 0);
  EXPECT_FALSE(system.lastScreenshot().has_value());

  const std::string path = (out / "frame.png").string();
  system.RequestScreenshot(path);
  scene.RunFrame(kFrame);
  EXPECT_EQ(layer.draws, 1);
  ASSERT_TRUE(system.lastScreenshot().has_value());
  EXPECT_TRUE(system.lastScreenshot()->ok) << system.lastScreenshot()->error;
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 720);
  // Converted so that the bytes run red, green, blue, alpha whatever format the file was loaded
  // in; centre[1] is then green. Rows are stepped by pitch, which may be larger than width times
  // four.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* centre = static_cast<const uint8_t*>(rgba->pixels) + 360 * rgba->pitch + 640 * 4;
  EXPECT_EQ(centre[1], 255) << "the layer's green is in the file";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);

  scene.RunFrame(kFrame);
  EXPECT_EQ(layer.draws, 1) << "one request, one drawn frame";
  // The system holds a pointer to this local and outlives it, so the layer is taken out first.
  system.RemoveScreenLayer(&layer);
}

TEST_F(RenderSystemTest, ScreenshotThatCannotBeWrittenIsReported) {
  // The parent folder does not exist, and the request must not create it. The failure comes up in
  // the frame that takes the picture, so the capture starts after the request.
  const std::string path = (out / "missing-folder" / "frame.png").string();
  system.RequestScreenshot(path);
  testing::internal::CaptureStderr();
  scene.RunFrame(kFrame);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(system.lastScreenshot().has_value());
  EXPECT_FALSE(system.lastScreenshot()->ok);
  EXPECT_FALSE(system.lastScreenshot()->error.empty());
  EXPECT_NE(err.find(path), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(RenderSystemTest, CameraTakesTheOutputPixelSize) {
  auto wide = Renderer::Offscreen(1920, 1080);
  Scene other;  // a second scene: its camera must not take this fixture's output
  RenderSystem& otherSystem = other.AddSystem(std::make_unique<RenderSystem>(other, *wide, RenderSystem::Mode::Headless));
  // No frame runs before the checks, so the camera must get its output size when it is added. It
  // carries no tag, yet it is the main camera of its own scene.
  Camera& c = other.CreateObject("cam").AddComponent<Camera>();
  EXPECT_EQ(c.pixelWidth(), 1920);
  EXPECT_EQ(c.pixelHeight(), 1080);
  EXPECT_EQ(otherSystem.mainCamera(), &c);
}

TEST(WindowedRenderSystem, DrawsEveryFrameIntoTheWindow) {
  // The hint must be set before video starts, as SDL picks its driver then. The dummy driver needs
  // no display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    // The inner block makes the scene, the renderer and the window go, in that order, before SDL's
    // video is shut down below.
    auto window = Window::Create();
    ASSERT_TRUE(window);
    testing::internal::CaptureStderr();  // no GPU under the dummy driver: the software fallback says so
    auto renderer = Renderer::ForWindow(window->sdl());
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(renderer->offscreen());
    Scene scene;
    RenderSystem& system = scene.AddSystem(std::make_unique<RenderSystem>(scene, *renderer, RenderSystem::Mode::Windowed));
    Camera& camera = scene.CreateObject("cam").AddComponent<Camera>();
    camera.backgroundColor = Color::Hex(0x406080);
    FillLayer layer(Color::Hex(0x00ff00), 0);
    system.AddScreenLayer(&layer);
    for (int i = 0; i < 3; ++i) scene.RunFrame(kFrame);
    // Windowed mode draws on each of the three frames without a screenshot request, unlike
    // headless mode.
    EXPECT_EQ(layer.draws, 3);
    // Compared with what the renderer reports rather than with fixed numbers, so the test holds
    // for whatever size the window has.
    EXPECT_EQ(camera.pixelWidth(), renderer->outputWidth());
    EXPECT_EQ(camera.pixelHeight(), renderer->outputHeight());
    system.RemoveScreenLayer(&layer);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
