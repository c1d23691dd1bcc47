/*
 * Checks where widgets land on a 1280x720 canvas whose y runs upward, and how that canvas is
 * fitted into a window. The layout tests build a small tree, set anchors, pivot, size and
 * position, and read back the resulting canvas rect, so the expected numbers can be worked out by
 * hand. The fit tests map points between canvas and screen, then push pointer events at mapped
 * points to show that input uses the same mapping. The last test guards the version counters that
 * tell caches when a rect has changed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/ui/CanvasFit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFrame.h"
#include "UiTestScene.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.w, expected.w, 1e-3f);
  EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}

struct AnchorCase {
  const char* name;
  // sizeDelta is added to the span between the anchors, so it is the full size only when both
  // anchors meet. TopBar spans the width and adds 0 to it, giving 1280, while its equal y anchors
  // leave the height at 80.
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  Rect expected;  // on the 1280x720 canvas, origin bottom-left
};
// The case's name in test names and failure messages.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }


class AnchorLayout : public ::testing::TestWithParam<AnchorCase> {};

// The position offsets the pivot from the anchor point. For TopRightInset the anchor is (1280,
// 720), the offset of -5 puts the pivot at (1275, 715), and since the pivot is the top-right
// corner the 10x10 rect starts at (1265, 705).
TEST_P(AnchorLayout, PlacesTheRectOnTheCanvas) {
  const AnchorCase& c = GetParam();
  UiTestScene ui;
  Object& o = ui.scene.CreateObject("w", &ui.canvas->object());
  auto& rt = o.AddComponent<RectTransform>();
  rt.SetAnchorMin(c.anchorMin);
  rt.SetAnchorMax(c.anchorMax);
  rt.SetPivot(c.pivot);
  rt.SetSizeDelta(c.sizeDelta);
  rt.SetAnchoredPosition(c.position);
  ExpectRect(rt.CanvasRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayout,
    ::testing::Values(
        AnchorCase{"CentreFixed", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {600, 355, 100, 50}},
        AnchorCase{"BottomLeftPivotCorner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {5, 5}, {5, 5, 10, 10}},
        AnchorCase{"TopRightInset", {1, 1}, {1, 1}, {1, 1}, {10, 10}, {-5, -5}, {1265, 705, 10, 10}},
        AnchorCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10, 1260, 700}},
        AnchorCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {0, 640, 1280, 80}},
        AnchorCase{"StretchOffsetByPivotPosition", {0, 0}, {1, 0}, {0, 0}, {-100, 60}, {50, 10}, {50, 10, 1180, 60}}),
    ::testing::PrintToStringParamName());

TEST(NestedLayout, ChildAnchorsFollowTheParentRect) {
  UiTestScene ui;
  Object& panel = ui.Widget("panel", {100, 0}, {400, 200});
  Object& corner = ui.scene.CreateObject("corner", &panel);
  auto& rt = corner.AddComponent<RectTransform>();
  rt.SetAnchorMin({1, 0});
  rt.SetAnchorMax({1, 0});
  rt.SetPivot({1, 0});
  rt.SetSizeDelta({50, 40});
  Object& fill = ui.scene.CreateObject("fill", &panel);  // no RectTransform: fills its parent
  // The panel is centred 100 right of the canvas centre, so it covers x 540 to 940 and y 260 to
  // 460. The corner's pivot sits on its bottom-right point (940, 260).
  ExpectRect(rt.CanvasRect(), {940 - 50, 260, 50, 40});
  ExpectRect(WidgetFrame::Of(fill)->CanvasBounds(), {540, 260, 400, 200});
}

TEST(NestedLayout, LocalScaleScalesAboutThePivotAndCarriesToChildren) {
  UiTestScene ui;
  Object& panel = ui.Widget("panel", {0, 0}, {200, 100});
  Object& child = ui.Widget("child", {100, 0}, {20, 20}, &panel);
  panel.transform().SetLocalScale({0.5f, 2, 1});
  // Pivot in the centre stays put; the child's offset and size scale with the parent.
  ExpectRect(panel.GetComponent<RectTransform>()->CanvasRect(), {590, 260, 100, 200});
  ExpectRect(child.GetComponent<RectTransform>()->CanvasRect(), {640 + 50 - 5, 360 - 20, 10, 40});

  auto& rt = *panel.GetComponent<RectTransform>();
  rt.SetPivot({0, 0});
  panel.transform().SetLocalScale({2, 2, 1});
  ExpectRect(rt.CanvasRect(), {640, 360, 400, 200});
}

TEST(NestedLayout, LocalPositionIsTheAnchoredPositionAndRotationTurnsAboutThePivot) {
  UiTestScene ui;
  Object& w = ui.Widget("w", {0, 0}, {100, 40});
  w.transform().SetLocalPosition({-40, 30, 0});
  EXPECT_EQ(w.GetComponent<RectTransform>()->anchoredPosition(), Vec2(-40, 30));
  w.transform().SetLocalRotation(90);
  // The pivot lies at (600, 390). A quarter turn swaps the 100x40 sides, and the rect is the
  // upright box around the result.
  ExpectRect(w.GetComponent<RectTransform>()->CanvasRect(), {600 - 20, 390 - 50, 40, 100});
}

TEST(NestedLayout, NativeSizeTakesTheSpritesSourceSizeEvenFromStretchedAnchors) {
  UiTestScene ui;
  Object& o = ui.scene.CreateObject("picture", &ui.canvas->object());
  auto& rt = o.AddComponent<RectTransform>();
  // Stretched anchors already span the canvas, so writing 64x32 straight into sizeDelta would give
  // 1344x752. The expected rect is exactly the sprite's size, still centred.
  rt.Stretch();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
  auto& image = o.AddComponent<Image>(Sprite::FromSurface(surface, "64x32"));
  image.SetNativeSize();
  ExpectRect(rt.CanvasRect(), {640 - 32, 360 - 16, 64, 32});
}

TEST(CanvasFitTest, ScalesUniformlyAndCentresInTheOutput) {
  const CanvasFit wide = CanvasFit::For({1280, 720}, {1920, 1080});
  EXPECT_FLOAT_EQ(wide.scale, 1.5f);
  EXPECT_EQ(wide.offset, Vec2(0, 0));
  const CanvasFit square = CanvasFit::For({1280, 720}, {1000, 1000});
  // The tighter axis sets the scale: 1000/1280 = 0.78125 against 1000/720. The design is then
  // 562.5 high, leaving a bar of 218.75 above and below.
  EXPECT_FLOAT_EQ(square.scale, 1000.0f / 1280);
  EXPECT_FLOAT_EQ(square.offset.y, (1000 - 720 * square.scale) / 2);
  // The design's top-left corner is the top of the letterboxed area.
  EXPECT_EQ(square.CanvasToScreen({0, 720}), square.offset);
  const Vec2 back = square.ScreenToCanvas(square.CanvasToScreen({300, 200}));
  EXPECT_NEAR(back.x, 300, 1e-3f);
  EXPECT_NEAR(back.y, 200, 1e-3f);
}

struct WindowCase {
  int width, height;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class CanvasAtWindowSize : public ::testing::TestWithParam<WindowCase> {};

TEST_P(CanvasAtWindowSize, TapAtTheFittedPlaceClicksAndTheBarsHitNothing) {
  UiTestScene ui(GetParam().width, GetParam().height);
  Button& button = ui.AddButton("b", {-500, 300}, {200, 100});  // near the top-left corner
  testing::ButtonEvents events(button);
  const CanvasFit fit = ui.canvas->fit();
  const Vec2 centre = fit.CanvasToScreen({140, 660});
  ui.input->PushPointer({PointerEvent::Kind::Down, 0, centre});
  ui.input->PushPointer({PointerEvent::Kind::Up, 0, centre});
  // Press and release both wait for this one frame, so a tap shorter than a frame has to count as
  // a click.
  ui.Frame();
  EXPECT_EQ(events.click, 1);

  // Just outside the design rect (in the letterbox or past the edge) is not the button.
  const Vec2 outside = fit.CanvasToScreen({140, 725});
  // Canvas y 725 is 5 above the design. At 1920x1080 that is screen y -7.5, beyond the window; at
  // 1000x1000 it is about 214.8, inside the upper bar.
  ui.input->PushPointer({PointerEvent::Kind::Down, 0, outside});
  ui.input->PushPointer({PointerEvent::Kind::Up, 0, outside});
  ui.Frame();
  EXPECT_EQ(events.click, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CanvasAtWindowSize, ::testing::Values(WindowCase{1920, 1080}, WindowCase{1000, 1000}),
                         ::testing::PrintToStringParamName());

// Caches of where widgets are watch the transform's versions alone: every real change of a rect
// value must move them, up the parent chain, and a value set again as it was must not.
TEST(RectTransformValues, ARealChangeCountsAsAChangeOfTheTransformAndTheSameValueDoesNot) {
  struct Value {
    const char* name;
    Vec2 (RectTransform::*get)() const;
    void (RectTransform::*set)(Vec2);
  } values[] = {
      {"anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin},
      {"anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax},
      {"pivot", &RectTransform::pivot, &RectTransform::SetPivot},
      {"sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta},
  };
  UiTestScene ui;
  Object& panel = ui.Widget("panel", {0, 0}, {200, 100});
  Object& w = ui.Widget("w", {0, 0}, {20, 20}, &panel);
  RectTransform& rt = *w.GetComponent<RectTransform>();
  for (const Value& v : values) {
    SCOPED_TRACE(v.name);
    // Read afresh for each value, since the previous round has already moved both counters.
    const uint64_t version = w.transform().version(), below = panel.transform().descendantsVersion();
    const Vec2 was = (rt.*v.get)();
    (rt.*v.set)(was);
    EXPECT_EQ(w.transform().version(), version);
    EXPECT_EQ(panel.transform().descendantsVersion(), below);
    (rt.*v.set)(was + Vec2{0.25f, 0});
    EXPECT_EQ((rt.*v.get)(), was + Vec2(0.25f, 0));
    // Only a difference is asked for, not a step of one, so a setter may move the counter more
    // than once.
    EXPECT_NE(w.transform().version(), version);
    EXPECT_NE(panel.transform().descendantsVersion(), below);
  }
}

}  // namespace
}  // namespace engine::ui
