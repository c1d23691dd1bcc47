/*
 * Checks that masks and scrolling containers limit both what is drawn and what a pointer can hit.
 * Each test lays out widgets that stick out of their container, draws one frame, and samples
 * pixels on either side of the clip edge. It then raycasts at those points, since drawing and hit
 * testing must agree on the visible area.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/render/RenderTestArt.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollCell.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/ScrollView.h"

namespace engine::ui {
namespace {

using render_test::Near;
using testing::UiTestScene;

// Output pixels of a design point measured from the centre (the default 1280x720 fit is 1:1).
PixelBuffer::Pixel At(const PixelBuffer& px, Vec2 fromCentre) {
  // Design y grows upwards and output y downwards, so y is subtracted: a point 130 below the
  // centre is row 490.
  return px.At(int(640 + fromCentre.x), int(360 - fromCentre.y));
}

// A null parent places the image on the scene's default canvas.
Image& Fill(UiTestScene& ui, const std::string& name, Vec2 position, Vec2 size, unsigned rgb, Object* parent) {
  Image& image = ui.Widget(name, position, size, parent).AddComponent<Image>();
  image.SetColor(Color::Hex(rgb));
  return image;
}

TEST(RectMaskTest, NestedMasksDrawOnlyWhereBothAllowAndTheClipEndsWithTheTree) {
  UiTestScene ui;
  Object& outer = ui.Widget("outer", {0, 0}, {400, 200});
  outer.AddComponent<RectMask>();
  // Inner spans x 100..300 and y -200..200, outer x -200..200 and y -100..100. Both allow only x
  // 100..200 and y -100..100, and the probes below sit inside that area or just past one mask.
  Object& inner = ui.Widget("inner", {200, 0}, {200, 400}, &outer);  // half of it past outer's right edge
  inner.AddComponent<RectMask>();
  Fill(ui, "big", {0, 0}, {1000, 1000}, 0x00ff00, &inner);
  // The point sampled at (-450, -250) is outside both masks, so blue there shows that the clip was
  // lifted after the masked tree.
  Fill(ui, "after", {0, -250}, {1000, 50}, 0x0000ff, nullptr);  // drawn after, unclipped
  const PixelBuffer px = ui.Draw();
  EXPECT_TRUE(Near(At(px, {150, 0}), 0, 255, 0));
  EXPECT_TRUE(Near(At(px, {50, 0}), 0, 0, 0)) << "inside outer, left of inner";
  EXPECT_TRUE(Near(At(px, {250, 0}), 0, 0, 0)) << "inside inner, right of outer";
  EXPECT_TRUE(Near(At(px, {150, 150}), 0, 0, 0)) << "inside inner, above outer";
  EXPECT_TRUE(Near(At(px, {-450, -250}), 0, 0, 255));

  // The big image covers all three points, so only the masks can make the last two miss.
  EXPECT_EQ(ui.canvas->Raycast(ui.Screen({150, 0}))->name(), "big");
  EXPECT_EQ(ui.canvas->Raycast(ui.Screen({250, 0})), nullptr);
  EXPECT_EQ(ui.canvas->Raycast(ui.Screen({150, 150})), nullptr);

  // With outer off, inner still clips, but (150, 150) is within its 200 points of height.
  outer.GetComponent<RectMask>()->SetEnabled(false);
  EXPECT_TRUE(Near(At(ui.Draw(), {150, 150}), 0, 255, 0)) << "a disabled mask clips nothing";
}

class Cell : public ScrollCell {};

TEST(ScrollClipping, CarouselCellsShowAndTakePointersOnlyInsideTheView) {
  UiTestScene ui;
  Object& o = ui.Widget("carousel", {0, 0}, {400, 200});
  o.AddComponent<Image>().SetColor(Color::Hex(0x000080));
  auto& view = o.AddComponent<ScrollView>();
  // Cells are 250 wide and 300 apart, so cell 1 is centred at 300 and cell 2 at 600.
  view.settings.itemSpacing = 300;
  Template cell;
  cell.name = "cell";
  cell.build = [](Scene& scene, Object* parent) -> Object& {
    Object& made = scene.CreateObject("cell", parent);
    made.AddComponent<RectTransform>().SetFixed({0.5f, 0.5f}, {250, 150});
    made.AddComponent<Image>().SetColor(Color::Hex(0x00ff00));
    made.AddComponent<Button>();
    made.AddComponent<Cell>();
    return made;
  };
  view.SetCellTemplate(&cell);
  view.SetTotalCount(3);
  ASSERT_TRUE(view.cells().at(1)->object().activeSelf());  // spans 175..425, the view ends at 200
  const PixelBuffer px = ui.Draw();
  EXPECT_TRUE(Near(At(px, {190, 0}), 0, 255, 0));
  EXPECT_TRUE(Near(At(px, {210, 0}), 0, 0, 0));
  EXPECT_TRUE(Near(At(px, {600, 0}), 0, 0, 0)) << "cell 2 lies wholly outside";
  EXPECT_EQ(ui.canvas->Raycast(ui.Screen({190, 0})), &view.cells().at(1)->object());
  // Cell 1 does reach x 210, but the view's edge at 200 must hide it from pointers as well.
  EXPECT_EQ(ui.canvas->Raycast(ui.Screen({210, 0})), nullptr);
}

TEST(ScrollClipping, ListRowsShowAndTakePointersOnlyInsideTheList) {
  UiTestScene ui;
  Object& o = ui.Widget("list", {0, 0}, {400, 300});
  auto& list = o.AddComponent<ScrollList>();
  for (int i = 0; i < 3; ++i) {
    Object& row = ui.scene.CreateObject("row" + std::to_string(i), &list.content());
    // Anchored to the top of the content and 120 tall, three rows need 360 where the list has 300.
    row.AddComponent<RectTransform>().SetFixed({0.5f, 1}, {400, 120});
    row.AddComponent<Image>().SetColor(Color::Hex(0x00ff00));
  }
  list.LayoutRows();
  // Row 2 spans 240..360 from the top of a list 300 tall: its lower part is outside.
  const PixelBuffer px = ui.Draw();
  // The list's top edge is at 150, so 150 - 280 is 280 down, inside row 2 and the list. 320 down
  // is still row 2 but past the list's end.
  EXPECT_TRUE(Near(At(px, {0, 150 - 280}), 0, 255, 0));
  EXPECT_TRUE(Near(At(px, {0, 150 - 320}), 0, 0, 0));
  EXPECT_EQ(ui.canvas->Raycast(ui.Screen({0, 150 - 280}))->name(), "row2");
  EXPECT_EQ(ui.canvas->Raycast(ui.Screen({0, 150 - 320})), nullptr);
}

}  // namespace
}  // namespace engine::ui
