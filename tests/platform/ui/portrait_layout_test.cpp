// A screen file's upright layout: the canvas takes its portrait design in a window taller than
// wide, and nodes with a portraitRect move there and back as the window turns.
#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"
#include "platform/io/Files.h"
#include "platform/ui/ScreenLibrary.h"
#include "support/TemporaryDirectory.h"

namespace engine::ui {
namespace {

const char* kScreen = R"({
  "templates": {"wide": {"rect": {"size": [600, 100]}, "portraitRect": {"size": [300, 140]}}},
  "root": {
    "name": "menu", "rect": {"anchor": "stretch"}, "canvas": {"design": [1280, 720], "portrait": [720, 1280], "fit": "expand"},
    "children": [
      {"name": "play", "use": "wide", "rect": {"pos": [-200, 0]}, "portraitRect": {"pos": [0, 300]}},
      {"name": "title", "rect": {"anchor": "top", "size": [400, 80], "pos": [0, -60]}},
      {"name": "popup", "rect": {"anchor": "stretch"}, "canvas": {"order": 5, "modal": true, "fit": "expand"}}
    ]
  }
})";

struct Shape {
  int width, height;
  Vec2 canvasSize;  // design pixels
  Rect play;        // canvas rect of the button
};

TEST(PortraitLayoutTest, TheCanvasAndItsNodesFollowTheWindowAsItTurns) {
  testing_support::TemporaryDirectory dir;
  Files::WriteAtomic(dir / "menu.json", kScreen);
  ui::testing::UiTestScene ui;
  ScreenLibrary library(ui.scene, dir.path());
  Object& menu = library.Build("menu.json");
  const Canvas& canvas = *menu.GetComponent<Canvas>();
  const Object& play = *menu.Find("play");
  const Object& title = *menu.Find("title");
  const Canvas& popup = *menu.Find("popup")->GetComponent<Canvas>();
  // Landscape: the template's and the node's rects; upright: the template's portrait size under
  // the node's portrait position, and the node without a portraitRect keeps its place.
  const Shape shapes[] = {{1280, 720, {1280, 720}, {640 - 200 - 300, 360 - 50, 600, 100}},
                          {1080, 1920, {720, 1280}, {360 - 150, 640 + 300 - 70, 300, 140}},
                          {2340, 1080, {1560, 720}, {780 - 200 - 300, 360 - 50, 600, 100}},
                          {1280, 720, {1280, 720}, {640 - 200 - 300, 360 - 50, 600, 100}}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(::testing::Message() << shape.width << "x" << shape.height);
    ASSERT_TRUE(ui.renderer->ResizeOffscreen(shape.width, shape.height));
    ui.Frame();
    EXPECT_EQ(canvas.portrait(), shape.height > shape.width);
    // A canvas inside the tree that names no design of its own turns with it.
    EXPECT_EQ(popup.fit().size, shape.canvasSize);
    EXPECT_EQ(canvas.fit().size, shape.canvasSize);
    const Rect r = play.GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(r.x, shape.play.x, 0.01f);
    EXPECT_NEAR(r.y, shape.play.y, 0.01f);
    EXPECT_NEAR(r.w, shape.play.w, 0.01f);
    EXPECT_NEAR(r.h, shape.play.h, 0.01f);
    const Rect t = title.GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(t.y + t.h, shape.canvasSize.y - 20, 0.01f);
  }
}

TEST(PortraitLayoutTest, APortraitRectNeedsARectAndKnowsOnlyPlaceKeys) {
  testing_support::TemporaryDirectory dir;
  Scene scene;
  ScreenLibrary library(scene, dir.path());
  const char* cases[][2] = {
      {R"({"root": {"name": "a", "portraitRect": {"pos": [0, 1]}}})", "needs a \"rect\""},
      {R"({"root": {"name": "a", "rect": {}, "portraitRect": {"rotation": 5}}})", "rotation"},
  };
  int n = 0;
  for (const auto& [text, message] : cases) {
    const std::string file = "bad" + std::to_string(n++) + ".json";  // the library keeps what it read
    Files::WriteAtomic(dir / file, text);
    try {
      library.Build(file);
      ADD_FAILURE() << text << " built";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
    scene.Clear();
  }
}

}  // namespace
}  // namespace engine::ui
