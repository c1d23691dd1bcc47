/*
 * Checks that a BackgroundScaler sizes a sprite so that it covers the camera's view without being
 * stretched. The fixture puts a headless RenderSystem, a tagged camera and a backdrop in one
 * scene. Tests change the output size, the camera's size or the parent, run one frame for the
 * scaler to react, and compare the sprite's bounds with the view.
 */
#include "platform/render/BackgroundScaler.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

struct Screen {
  const char* name;
  int width, height;
};

// A camera and a 4x2 world-unit backdrop at its centre.
class BackgroundScalerTest : public ::testing::Test {
 protected:
  BackgroundScalerTest() {
    Object& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    camera = &eye.AddComponent<Camera>();
    Object& back = scene.CreateObject("backdrop");
    backdrop = &back.AddComponent<SpriteRenderer>();
    // 400 by 200 pixels at 100 pixels per unit make the 4x2 units, and so the ratio of 2 that
    // ExpectCovers looks for.
    backdrop->sprite = Sprite::FromSurface(SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_RGBA32),
                                           "backdrop", 100);
    back.AddComponent<BackgroundScaler>();
  }

  // The backdrop covers the view and meets it on one axis: covered, not stretched.
  void ExpectCovers() {
    const Rect b = backdrop->bounds();
    const float hw = camera->visibleHalfWidth(), hh = camera->visibleHalfHeight();
    const float tolerance = 1e-3f * hh;
    EXPECT_LE(b.x, -hw + tolerance);
    EXPECT_GE(b.x + b.w, hw - tolerance);
    EXPECT_LE(b.y, -hh + tolerance);
    EXPECT_GE(b.y + b.h, hh - tolerance);
    // Covering alone would also pass for a backdrop that is far too big. One axis has to fit
    // exactly, which makes this the smallest scale that covers.
    EXPECT_TRUE(std::fabs(b.w - 2 * hw) < tolerance || std::fabs(b.h - 2 * hh) < tolerance);
    EXPECT_NEAR(b.w / b.h, 2, 1e-4f);
  }

  // Declared before the scene, so it is destroyed after it: the RenderSystem inside the scene
  // holds a reference to this renderer.
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen();
  Scene scene;
  RenderSystem& render = scene.AddSystem(std::make_unique<RenderSystem>(scene, *renderer, RenderSystem::Mode::Headless));
  Camera* camera = nullptr;
  SpriteRenderer* backdrop = nullptr;
};

TEST_F(BackgroundScalerTest, CoversTheViewAtEveryScreenShapeAndFollowsTheCamerasSize) {
  for (const Screen& s : {Screen{"16:9", 1280, 720}, Screen{"4:3", 1024, 768}, Screen{"phone", 2340, 1080},
                          Screen{"portrait", 1080, 1920}, Screen{"21:9", 2560, 1080}}) {
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(renderer->ResizeOffscreen(s.width, s.height));
    scene.RunFrame(1.0 / 60);
    ExpectCovers();
    camera->orthographicSize = 9;
    scene.RunFrame(1.0 / 60);
    ExpectCovers();
    // Back to the size the first check used, so the next screen shape starts from the same view.
    camera->orthographicSize = 5;
  }
}

TEST_F(BackgroundScalerTest, UnderAZoomedCameraItTakesTheParentsScaleIntoAccount) {
  // The width does not decide here: at 16:9 the view is about 35.6 units wide, which needs a scale
  // of 8.9, while the height of 20 needs 10.
  camera->transform().SetLocalScale({2, 2, 1});
  backdrop->object().SetParent(&camera->object(), false);
  scene.RunFrame(1.0 / 60);
  ExpectCovers();
  // The view is 20 units tall: a world scale of 10 is 5 under the camera's 2.
  EXPECT_NEAR(backdrop->transform().localScale().y, 5, 1e-4f);
}

}  // namespace
}  // namespace engine
