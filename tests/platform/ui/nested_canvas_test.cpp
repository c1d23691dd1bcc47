#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/render/RenderTestArt.h"

namespace engine::ui {
namespace {

using render_test::Near;
using testing::ButtonEvents;
using testing::UiTestScene;

// The default canvas holds a red backdrop and, after it, a canvas of its own holding a
// half-transparent white veil over everything and a button in the middle.
class NestedCanvasTest : public ::testing::Test {
 protected:
  NestedCanvasTest() {
    Object& backdrop = ui.scene.CreateObject("backdrop", &ui.canvas->object());
    backdrop.AddComponent<Image>().SetColor(Color::Hex(0xff0000));
    Object& innerObject = ui.scene.CreateObject("inner", &ui.canvas->object());
    inner = &innerObject.AddComponent<Canvas>();
    ui.scene.CreateObject("veil", &innerObject).AddComponent<Image>().SetColor({1, 1, 1, 0.5f});
    button = &ui.AddButton("button", {0, 0}, {200, 100}, &innerObject);
    button->image()->SetColor({1, 1, 1, 0});
  }
  PixelBuffer::Pixel Centre() {
    ui.render->DrawFrame();
    return ui.renderer->ReadPixels().At(640, 360);
  }

  UiTestScene ui;
  Canvas* inner = nullptr;
  Button* button = nullptr;
};

TEST_F(NestedCanvasTest, ItDrawsOnceByItsOwnOrder) {
  // Once over red: half white. Twice would be three quarters.
  EXPECT_TRUE(Near(Centre(), 255, 128, 128));
  inner->SetOrder(-1);
  EXPECT_TRUE(Near(Centre(), 255, 0, 0)) << "drawn first, the outer canvas covers it";
}

TEST_F(NestedCanvasTest, ItTakesPointersOnceByItsOwnOrderAndModality) {
  ButtonEvents events(*button);
  EXPECT_EQ(ui.canvas->Raycast(ui.Screen({0, 0}))->name(), "backdrop") << "the outer canvas skips the inner tree";
  ui.Tap({0, 0});
  EXPECT_EQ(events.click, 1);

  inner->SetOrder(-1);
  ui.Tap({0, 0});
  EXPECT_EQ(events.click, 1) << "under the outer canvas, the backdrop takes the tap";

  // A modal inner canvas keeps the outer one from the pointer even where it has nothing.
  Button& outerButton = ui.AddButton("outer", {400, 0});
  ButtonEvents outer(outerButton);
  inner->SetOrder(1);
  inner->SetModal(true);
  inner->object().Find("veil")->GetComponent<Image>()->raycastTarget = false;
  ui.Tap({400, 0});
  EXPECT_EQ(outer.click, 0);
  inner->SetModal(false);
  ui.Tap({400, 0});
  EXPECT_EQ(outer.click, 1);
}

}  // namespace
}  // namespace engine::ui
