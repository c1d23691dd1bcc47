/*
 * Checks how a screen is fitted to window sizes other than its design size. The fixture builds a
 * scene with a camera, one menu and the fitting component; each case gives the camera a pixel
 * size, runs the fit, and compares the scaler's stretch, the correction factor and the menu's
 * scale with a table.
 */
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "scene/MultiScreen.h"

using namespace engine;

namespace {

// A main camera of orthographic size 3.6 and one menu root, fitted for a 1280 x 720 design.
class MultiScreenTest : public ::testing::Test {
 protected:
  MultiScreenTest() {
    Scene::BuildScope scope(scene);
    Object& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    camera = &eye.AddComponent<Camera>();
    camera->orthographicSize = 3.6f;
    menu = &scene.CreateObject("Menu");
    fitting = &scene.CreateObject("MultiScreen").AddComponent<MultiScreen>();
    fitting->menus.emplace_back(*menu);
  }
  void FitFor(int width, int height) {
    // Fit takes no size of its own, so the camera has to get the new one first.
    camera->SetPixelSize(width, height);
    fitting->Fit();
  }

  Scene scene;
  Camera* camera = nullptr;
  Object* menu = nullptr;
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

// In these rows the scaler is the window over 1280 x 720 on each axis, and f is the smaller factor
// over the larger. A 2560 x 720 window gives {2, 1} and f = 1 / 2; the menu shrinks by 0.5 across
// only, so 2 * 0.5 = 1 and its shape is kept.
INSTANTIATE_TEST_SUITE_P(Screens, MultiScreenFitTest,
                         ::testing::Values(FitCase{"design_size", 1280, 720, {1, 1}, 1, {1, 1, 1}},
                                           FitCase{"design_aspect_twice_the_size", 2560, 1440, {2, 2}, 1, {1, 1, 1}},
                                           FitCase{"twice_as_wide", 2560, 720, {2, 1}, 0.5f, {0.5f, 1, 1}},
                                           FitCase{"twice_as_tall", 1280, 1440, {1, 2}, 0.5f, {1, 0.5f, 1}}),
                         ::testing::PrintToStringParamName());

}  // namespace
