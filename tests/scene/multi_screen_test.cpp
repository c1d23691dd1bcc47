#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/MultiScreen.h"

using namespace engine;

namespace {

// A main camera of orthographic size 3.6, one menu root, and a 7.2 x 1 unit background under
// a holder, fitted for a 1280 x 720 design.
class MultiScreenTest : public ::testing::Test {
 protected:
  MultiScreenTest() {
    Scene::BuildScope scope(scene);
    Object& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    camera = &eye.AddComponent<Camera>();
    camera->orthographicSize = 3.6f;
    menu = &scene.CreateObject("Menu");
    holder = &scene.CreateObject("Backdrops", &eye);
    Object& picture = scene.CreateObject("Background", holder);
    picture.transform().SetLocalScale({1, 1.25f, 1});
    background = &picture.AddComponent<SpriteRenderer>();
    auto sprite = std::make_shared<Sprite>();
    sprite->region = {0, 0, 720, 100};
    sprite->pixelsPerUnit = 100;
    background->sprite = sprite;
    fitting = &scene.CreateObject("MultiScreen").AddComponent<MultiScreen>();
    fitting->menus.emplace_back(*menu);
    fitting->bgs.emplace_back(*background);
    fitting->bgRoot = holder;
  }
  void FitFor(int width, int height) {
    camera->SetPixelSize(width, height);
    fitting->Fit();
  }

  Scene scene;
  Camera* camera = nullptr;
  Object* menu = nullptr;
  Object* holder = nullptr;
  SpriteRenderer* background = nullptr;
  MultiScreen* fitting = nullptr;
};

struct FitCase {
  const char* name;
  int width, height;
  Vec2 scaler;
  float f;
  Vec3 menu;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class MultiScreenFitTest : public MultiScreenTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(MultiScreenFitTest, StretchesTheScalerAndScalesTheMenusBack) {
  const FitCase& c = GetParam();
  FitFor(c.width, c.height);
  EXPECT_EQ(fitting->scalerScale, c.scaler);
  EXPECT_FLOAT_EQ(fitting->f, c.f);
  EXPECT_EQ(menu->transform().localScale(), c.menu);
}

INSTANTIATE_TEST_SUITE_P(Screens, MultiScreenFitTest,
                         ::testing::Values(FitCase{"design_size", 1280, 720, {1, 1}, 1, {1, 1, 1}},
                                           FitCase{"design_aspect_twice_the_size", 2560, 1440, {2, 2}, 1, {1, 1, 1}},
                                           FitCase{"twice_as_wide", 2560, 720, {2, 1}, 0.5f, {0.5f, 1, 1}},
                                           FitCase{"twice_as_tall", 1280, 1440, {1, 2}, 0.5f, {1, 0.5f, 1}}),
                         ::testing::PrintToStringParamName());

TEST_F(MultiScreenTest, ABackgroundIsStretchedSidewaysToTheCamerasWidth) {
  FitFor(1280, 720);
  EXPECT_FLOAT_EQ(fitting->scaleSize, 1);
  EXPECT_FLOAT_EQ(fitting->width, 7.2f);
  const Vec3 scale = background->transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, 16.0f / 9);
  EXPECT_FLOAT_EQ(scale.y, 1.25f) << "its height is its own";
  EXPECT_EQ(holder->transform().localScale(), Vec3(1, 1, 1));
}

// A camera twice the design's size: the holder doubles, so a picture as tall as the design's
// view is as tall as this one, and the sideways stretch still makes it exactly as wide.
TEST_F(MultiScreenTest, ALargerCameraIsFollowedThroughTheHolder) {
  scene.RunFrame(1.0 / 60);
  FitFor(2560, 1080);
  camera->orthographicSize = 7.2f;
  scene.RunFrame(1.0 / 60);  // the fitting notices the new size
  EXPECT_FLOAT_EQ(fitting->scaleSize, 2);
  EXPECT_EQ(holder->transform().localScale(), Vec3(2, 2, 1));
  EXPECT_NEAR(background->bounds().w, 2 * camera->visibleHalfWidth(), 1e-4f);
}

}  // namespace
