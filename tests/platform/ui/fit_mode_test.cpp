/*
 * Checks that a canvas in Expand mode covers the whole output at several aspect ratios while a
 * design-sized panel keeps its shape in the middle. ExpandedMenu builds the scene, and
 * ExpectFitted compares three views of it: computed rectangles, drawn pixels and raycast hits. The
 * parameterised test builds a new scene per screen size. The last test resizes one scene instead
 * and runs a frame before repeating the checks, so the layout can follow the new size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "platform/ui/CanvasFit.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;
using Pixel = PixelBuffer::Pixel;

using testing::kGreen;
using testing::kRed;

struct Screen {
  const char* name;
  int width, height;
};

// A canvas that reaches the output's edges: a green panel of the whole design size in the
// middle and red markers in its top-right and bottom-left corners.
struct ExpandedMenu {
  explicit ExpandedMenu(const Screen& screen) : ui(screen.width, screen.height) {
    ui.canvas->SetFitMode(CanvasFit::Mode::Expand);
    panel = &ui.Widget("panel", {0, 0}, {1280, 720});  // first: the corners go over it at 16:9
    panel->AddComponent<Image>().SetColor(Color::Hex(0x00ff00));
    topRight = &Corner("topRight", {1, 1});
    bottomLeft = &Corner("bottomLeft", {0, 0});
  }
  Object& Corner(const std::string& name, Vec2 corner) {
    Object& o = ui.scene.CreateObject(name, &ui.canvas->object());
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetFixed(corner, {100, 60});
    // The pivot equals the anchor corner, so the marker's own corner lies on the canvas corner and
    // its body extends inwards.
    rt.SetPivot(corner);
    o.AddComponent<Image>().SetColor(Color::Hex(0xff0000));
    return o;
  }
  Rect OnScreen(const Object& o) const {
    return ui.canvas->fit().ScreenRect(o.GetComponent<RectTransform>()->CanvasRect());
  }

  UiTestScene ui;
  Object* topRight = nullptr;
  Object* bottomLeft = nullptr;
  Object* panel = nullptr;
};

// Works in output pixels with y running down. On 2340x1080 the scale is min(2340/1280, 1080/720) =
// 1.5, so the panel is 1920x1080 and starts at x = 210, while the markers still touch x = 0 and x
// = 2340.
void ExpectFitted(const ExpandedMenu& menu, const Screen& screen) {
  const float w = float(screen.width), h = float(screen.height);
  const Rect tr = menu.OnScreen(*menu.topRight), bl = menu.OnScreen(*menu.bottomLeft);
  EXPECT_NEAR(tr.x + tr.w, w, 0.5f);
  EXPECT_NEAR(tr.y, 0, 0.5f);
  EXPECT_NEAR(bl.x, 0, 0.5f);
  EXPECT_NEAR(bl.y + bl.h, h, 0.5f);
  // The design-sized panel keeps 16:9, fits inside and touches the output on its tighter side.
  const Rect p = menu.OnScreen(*menu.panel);
  EXPECT_NEAR(p.w / p.h, 1280.0f / 720, 1e-3f);
  EXPECT_GE(p.x, -0.5f);
  EXPECT_GE(p.y, -0.5f);
  EXPECT_LE(p.x + p.w, w + 0.5f);
  EXPECT_LE(p.y + p.h, h + 0.5f);
  EXPECT_TRUE(std::fabs(p.w - w) < 0.5f || std::fabs(p.h - h) < 0.5f);
  EXPECT_NEAR(p.x + p.w / 2, w / 2, 0.5f);
  EXPECT_NEAR(p.y + p.h / 2, h / 2, 0.5f);

  // Drawing and hits agree with that layout, right into the corners of the output.
  menu.ui.render->DrawFrame();
  const PixelBuffer px = menu.ui.renderer->ReadPixels();
  // One or two pixels in from the edge is well inside a marker, whose smallest size here is 80x48,
  // at scale 0.8.
  EXPECT_EQ(px.At(screen.width - 2, 1), kRed);
  EXPECT_EQ(px.At(1, screen.height - 2), kRed);
  EXPECT_EQ(px.At(screen.width / 2, screen.height / 2), kGreen);
  EXPECT_EQ(menu.ui.canvas->Raycast({w - 2, 1}), menu.topRight);
  EXPECT_EQ(menu.ui.canvas->Raycast({1, h - 2}), menu.bottomLeft);
  EXPECT_EQ(menu.ui.canvas->Raycast({w / 2, h / 2}), menu.panel);
}

class ExpandFit : public ::testing::TestWithParam<Screen> {};

TEST_P(ExpandFit, CornerWidgetsReachTheOutputCornersAndCentredOnesKeepTheirShape) {
  ExpandedMenu menu(GetParam());
  ExpectFitted(menu, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, ExpandFit,
                         ::testing::Values(Screen{"Wide16x9", 1280, 720}, Screen{"Classic4x3", 1024, 768},
                                           Screen{"Phone19x9", 2340, 1080}, Screen{"Portrait9x16", 1080, 1920},
                                           Screen{"Cinema21x9", 2560, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExpandFitTest, TheCanvasRectGrowsOnlyOnTheLongerSideAndStartsAtTheOutputCorner) {
  // The scale is the smaller of 1080/1280 and 1920/720, which is 0.84375, so the width stays 1280
  // and the height grows to about 2275.6 units.
  const CanvasFit portrait = CanvasFit::For({1280, 720}, {1080, 1920}, CanvasFit::Mode::Expand);
  EXPECT_FLOAT_EQ(portrait.scale, 1080.0f / 1280);
  EXPECT_FLOAT_EQ(portrait.size.x, 1280);
  EXPECT_FLOAT_EQ(portrait.size.y, 1920 / portrait.scale);
  EXPECT_EQ(portrait.offset, Vec2(0, 0));
  // Without a mode argument the size stays at the design's and the spare height shows up as an
  // offset.
  const CanvasFit letterbox = CanvasFit::For({1280, 720}, {1080, 1920});
  EXPECT_EQ(letterbox.size, Vec2(1280, 720));
  EXPECT_GT(letterbox.offset.y, 0);
}

TEST(ExpandFitTest, AResizedOutputIsFollowedByTheNextDrawAndHit) {
  ExpandedMenu menu(Screen{"start", 1280, 720});
  for (const Screen& screen : {Screen{"phone", 2340, 1080}, Screen{"portrait", 1080, 1920}}) {
    SCOPED_TRACE(screen.name);
    ASSERT_TRUE(menu.ui.renderer->ResizeOffscreen(screen.width, screen.height));
    menu.ui.Frame();
    ExpectFitted(menu, screen);
  }
}

}  // namespace
}  // namespace engine::ui
