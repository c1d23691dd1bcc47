/*
 * Checks how a Camera turns world points into pixels and back, and which camera counts as the main
 * one. The mapping test works through a table of positions, sizes, scales and output sizes without
 * drawing anything. The other two build small scenes and ask again after tags, activity or the
 * active scene change.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"

namespace engine {
namespace {

TEST(Camera, MapsWorldToPixelsBySizePositionAndZoomOutScale) {
  struct Case {
    const char* name;
    Vec3 position;
    float size, scale;
    int pixelWidth, pixelHeight;
    Vec2 world, expectedPixel;
  } cases[] = {
      {"centre", {0, 0, -10}, 3.6f, 1, 1280, 720, {0, 0}, {640, 360}},
      {"one unit up right is 100 px", {0, 0, -10}, 3.6f, 1, 1280, 720, {1, 1}, {740, 260}},
      {"follows its position", {2, -1, -10}, 3.6f, 1, 1280, 720, {3, -1}, {740, 360}},
      {"top edge", {0, 0, 0}, 3.6f, 1, 1280, 720, {0, 3.6f}, {640, 0}},
      {"bigger output, same view", {0, 0, 0}, 3.6f, 1, 1920, 1080, {1, 0}, {1110, 540}},
      // Scale 1.7 shows 1.7 times as much: half height 6.984 * 1.7.
      {"zoomed out", {0, 0, -10}, 6.984f, 1.7f, 1280, 720, {0, 6.984f * 1.7f}, {640, 0}},
      {"zoomed out unit", {0, 0, -10}, 2, 2, 1280, 720, {1, 0}, {640 + 90, 360}},
  };
  // Pixels per unit are the output height divided by twice the size times the scale: 720 / (2 *
  // 3.6) = 100, and 720 / (2 * 2 * 2) = 90 in the last case. Pixel y grows downward, so one unit
  // up from the centre gives 360 - 100 = 260.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    Object& o = scene.CreateObject("Main Camera");
    o.transform().SetLocalPosition(c.position);
    o.transform().SetLocalScale({c.scale, c.scale, c.scale});
    Camera& camera = o.AddComponent<Camera>();
    camera.orthographicSize = c.size;
    camera.SetPixelSize(c.pixelWidth, c.pixelHeight);
    const Vec2 p = camera.WorldToScreenPoint(c.world);
    EXPECT_NEAR(p.x, c.expectedPixel.x, 0.01f);
    EXPECT_NEAR(p.y, c.expectedPixel.y, 0.01f);
    const Vec2 back = camera.ScreenToWorldPoint(p);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    EXPECT_NEAR(camera.visibleHalfWidth(), camera.visibleHalfHeight() * c.pixelWidth / c.pixelHeight, 1e-4f);
  }
}

TEST(Camera, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
  Scene scene;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& menus = scene.CreateObject("UI Camera").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &menus);
  Object& mainObject = scene.CreateObject("Main Camera");
  mainObject.SetTag("MainCamera");
  Camera& world = mainObject.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &world);
  // With the tagged camera inactive, the untagged one takes over again; with that disabled too,
  // nothing is left to return.
  mainObject.SetActive(false);
  EXPECT_EQ(Camera::main(), &menus);
  menus.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, MainBelongsToTheActiveScene) {
  Scene outer;
  Camera& outerCamera = outer.CreateObject("cam").AddComponent<Camera>();
  {
    // A new Scene becomes the active one and hands that role back when the block ends. The outer
    // camera exists throughout, and MainOf can still reach it by naming its scene.
    Scene inner;
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::MainOf(outer), &outerCamera);
  }
  EXPECT_EQ(Camera::main(), &outerCamera);
}

}  // namespace
}  // namespace engine
