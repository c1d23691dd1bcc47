/*
 * Drives a headless Application through output resizes and full-screen requests. After each resize
 * a frame runs, then the renderer, the camera and a corner button are checked against the new
 * size. The full-screen test goes through the Display service that the scene hands out and
 * confirms that the output size stays put.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Display.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

class ApplicationOutputTest : public ::testing::Test {
 protected:
  ApplicationOutputTest() {
    settings.headless = true;
    settings.dataDirectory = dir.path();
    app = std::make_unique<Application>(settings);
  }

  // Declared before app, so it is destroyed after it and the data directory outlives the
  // application using it.
  testing_support::TemporaryDirectory dir;
  AppSettings settings;
  std::unique_ptr<Application> app;
};

TEST_F(ApplicationOutputTest, AHeadlessOutputResizesAndTheCameraAndCanvasesFollowInTheNextFrame) {
  Scene& scene = app->scene();
  Object& eye = scene.CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  Camera& camera = eye.AddComponent<Camera>();
  Object& menu = scene.CreateObject("Menu");
  menu.AddComponent<ui::Canvas>().SetFitMode(ui::CanvasFit::Mode::Expand);
  Object& close = scene.CreateObject("Close", &menu);
  auto& rt = close.AddComponent<ui::RectTransform>();
  // With the pivot also at (1, 1) the 80 by 80 button lies inside the corner that pointers reach
  // at large x and small y. For a width of 1024 the tap lands at (1021, 3).
  rt.SetFixed({1, 1}, {80, 80});
  rt.SetPivot({1, 1});
  close.AddComponent<ui::Image>();
  int clicks = 0;
  close.AddComponent<ui::Button>().onClick.AddListener([&] { ++clicks; });

  // The order matters: the first frame brings the camera and canvas to the new size, and only then
  // is the tap queued, so the second frame tests it against the new layout.
  for (const Vec2 size : {Vec2(1024, 768), Vec2(2340, 1080), Vec2(1080, 1920)}) {
    ASSERT_TRUE(app->ResizeOutput(int(size.x), int(size.y)));
    app->RunFrame();
    EXPECT_EQ(app->render().renderer().outputSize(), size);
    EXPECT_EQ(camera.pixelWidth(), int(size.x));
    EXPECT_EQ(camera.pixelHeight(), int(size.y));
    // A tap in the very corner of the new output finds the corner button.
    const Vec2 corner{size.x - 3, 3};
    app->input().PushPointer({PointerEvent::Kind::Down, 0, corner});
    app->input().PushPointer({PointerEvent::Kind::Up, 0, corner});
    app->RunFrame();
  }
  // One click for each of the three sizes; a tap that missed after a resize would lower the count.
  EXPECT_EQ(clicks, 3);

  ::testing::internal::CaptureStderr();
  // A zero width is refused with a message on stderr, and the last size from the loop stays in
  // force.
  EXPECT_FALSE(app->ResizeOutput(0, 600));
  EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
  EXPECT_EQ(app->render().renderer().outputSize(), Vec2(1080, 1920));
}

TEST_F(ApplicationOutputTest, AFullScreenRequestIsRecordedHeadlessThroughTheScenesDisplay) {
  Display* display = app->scene().GetService<Display>();
  ASSERT_EQ(display, &app->display());
  EXPECT_FALSE(display->fullscreen());
  display->SetFullscreen(true);
  EXPECT_TRUE(display->fullscreen());
  app->RunFrame();
  EXPECT_EQ(app->render().renderer().outputSize(), Vec2(1280, 720)) << "headless, the output stays as it is";
  display->SetFullscreen(false);
  EXPECT_FALSE(display->fullscreen());
}

}  // namespace
}  // namespace engine
