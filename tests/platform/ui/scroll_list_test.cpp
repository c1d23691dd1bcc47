#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <vector>

#include "UiTestScene.h"
#include "platform/ui/ScrollList.h"

namespace engine::ui {
namespace {

using testing::ButtonEvents;
using testing::UiTestScene;
using Kind = PointerEvent::Kind;

// A list 400x300 in the middle of the screen with ten row buttons 100 long, 10 apart, 5 in
// from both ends: 1100 long, so it scrolls 800.
class ScrollListTest : public ::testing::Test {
 protected:
  explicit ScrollListTest(ScrollAxis axis = ScrollAxis::Vertical) {
    Object& o = ui.Widget("list", {0, 0}, {400, 300});
    o.AddComponent<Image>().SetAlpha(0);
    list = &o.AddComponent<ScrollList>();
    list->settings.axis = axis;
    list->settings.spacing = 10;
    list->settings.padding = 5;
    const Vec2 size = axis == ScrollAxis::Vertical ? Vec2{360, 100} : Vec2{100, 260};
    for (int i = 0; i < 10; ++i) {
      Object& row = ui.scene.CreateObject("row" + std::to_string(i), &list->content());
      row.AddComponent<RectTransform>().SetFixed({0.5f, 0.5f}, size);
      row.AddComponent<Image>();
      rows.push_back(&row.AddComponent<Button>());
    }
    ui.Frame();
  }
  Rect RowRect(int i) const { return rows[i]->object().GetComponent<RectTransform>()->CanvasRect(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ui.Frame();
  }
  // Drags from `from` by `by` design pixels in `steps` frames, holding still before lifting if asked.
  void Drag(Vec2 from, Vec2 by, int steps, bool holdBeforeRelease) {
    ui.Pointer(Kind::Down, from);
    ui.Frame();
    for (int i = 1; i <= steps; ++i) {
      ui.Pointer(Kind::Move, from + by * (float(i) / steps));
      ui.Frame();
    }
    if (holdBeforeRelease) Frames(10);
    ui.Pointer(Kind::Up, from + by);
    ui.Frame();
  }
  void Wheel(Vec2 at, Vec2 amount) {
    ui.input->PushWheel({ui.Screen(at), amount});
    ui.Frame();
  }

  UiTestScene ui;
  ScrollList* list = nullptr;
  std::vector<Button*> rows;
};

TEST_F(ScrollListTest, RowsStackFromTheTopWithPaddingAndSpacingAndHiddenRowsTakeNoRoom) {
  // The list's top edge is at canvas y 510.
  EXPECT_EQ(RowRect(0), (Rect{460, 510 - 5 - 100, 360, 100}));
  EXPECT_EQ(RowRect(3), (Rect{460, 510 - 5 - 3 * 110 - 100, 360, 100}));
  EXPECT_FLOAT_EQ(list->maxOffset(), 800);
  rows[1]->object().SetActive(false);
  ui.Frame();
  EXPECT_EQ(RowRect(2).y, 510 - 5 - 110 - 100);
  EXPECT_FLOAT_EQ(list->maxOffset(), 690);
}

// The list keeps its rows between layouts; every change of them is in the next one.
TEST_F(ScrollListTest, RowsAddedReorderedResizedOrHiddenWhileTheListIsHiddenAreLaidOutNext) {
  Object& added = ui.scene.CreateObject("added", &list->content());
  added.AddComponent<RectTransform>().SetFixed({0.5f, 0.5f}, {360, 100});
  added.SetSiblingIndex(0);
  list->LayoutRows();
  EXPECT_EQ(added.GetComponent<RectTransform>()->CanvasRect().y, 510 - 5 - 100);
  EXPECT_EQ(RowRect(0).y, 510 - 5 - 110 - 100);
  EXPECT_FLOAT_EQ(list->maxOffset(), 910);

  RectTransform& first = *rows[0]->object().GetComponent<RectTransform>();
  first.SetSizeDelta({first.sizeDelta().x, 200});
  list->LayoutRows();
  EXPECT_EQ(RowRect(1).y, 510 - 5 - 110 - 210 - 100);

  // Laid out while hidden (a panel's list set up before it shows), where hiding a row changes
  // nothing else.
  list->object().SetActive(false);
  list->LayoutRows();
  added.SetActive(false);
  list->LayoutRows();
  EXPECT_EQ(RowRect(0).y, 510 - 5 - 200);
  EXPECT_FLOAT_EQ(list->maxOffset(), 900);
}

// The list passes over rows laid out as nothing changed; whatever they are laid out from that
// changed, in the settings or in a row, by the list's hand or another's, is in the next frame.
struct RelayoutCase {
  const char* name;
  void (*change)(ScrollList& list, std::vector<Button*>& rows);
  int row;
  Vec2 expected;  // the row's rect's corner, on the canvas
};
void PrintTo(const RelayoutCase& c, std::ostream* os) { *os << c.name; }

class ScrollListRelayout : public ScrollListTest, public ::testing::WithParamInterface<RelayoutCase> {};

RectTransform& RectOf(Button* row) { return *row->object().GetComponent<RectTransform>(); }

TEST_P(ScrollListRelayout, AChangeOfWhatTheRowsAreLaidOutFromIsInTheNextFrame) {
  const RelayoutCase& c = GetParam();
  Frames(2);  // laid out, and passed over
  const uint64_t passes = list->layoutPasses();
  c.change(*list, rows);
  ui.Frame();
  EXPECT_EQ(RowRect(c.row).x, c.expected.x);
  EXPECT_EQ(RowRect(c.row).y, c.expected.y);
  // Once for the change: the list's own moves of the rows do not call for another pass.
  Frames(3);
  EXPECT_EQ(list->layoutPasses(), passes + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollListRelayout,
    ::testing::Values(
        RelayoutCase{"MoreSpacing", [](ScrollList& l, std::vector<Button*>&) { l.settings.spacing = 20; }, 3,
                     {460, 510 - 5 - 3 * 120 - 100}},
        RelayoutCase{"MorePadding", [](ScrollList& l, std::vector<Button*>&) { l.settings.padding = 15; }, 0,
                     {460, 510 - 15 - 100}},
        RelayoutCase{"RunningAcross",
                     // 360 long along x now; across, it keeps the place it had.
                     [](ScrollList& l, std::vector<Button*>&) { l.settings.axis = ScrollAxis::Horizontal; }, 1,
                     {440 + 5 + 370, 510 - 5 - 110 - 100}},
        RelayoutCase{"ARowGrown", [](ScrollList&, std::vector<Button*>& r) { RectOf(r[0]).SetSizeDelta({360, 200}); },
                     1, {460, 510 - 5 - 210 - 100}},
        RelayoutCase{"ARowMovedByHand",
                     [](ScrollList&, std::vector<Button*>& r) { r[2]->transform().SetLocalPosition({0, 0, 0}); }, 2,
                     {460, 510 - 5 - 220 - 100}},
        RelayoutCase{"ARowReAnchoredByHand",
                     [](ScrollList&, std::vector<Button*>& r) {
                       RectOf(r[2]).SetAnchorMin({0.5f, 0});
                       RectOf(r[2]).SetAnchorMax({0.5f, 0});
                     },
                     2, {460, 510 - 5 - 220 - 100}}),
    ::testing::PrintToStringParamName());

TEST_F(ScrollListTest, ADragMovesTheRowsWithThePointerAndCancelsTheRowsClick) {
  ButtonEvents events(*rows[0]);
  Drag({0, 100}, {0, 200}, 10, true);
  EXPECT_FLOAT_EQ(list->offset(), 200);
  EXPECT_EQ(RowRect(0).y, 510 - 5 - 100 + 200);
  EXPECT_EQ(events.press, 1);
  EXPECT_EQ(events.release, 1);
  EXPECT_EQ(events.click, 0);
  Frames(30);
  EXPECT_FLOAT_EQ(list->offset(), 200) << "held still before letting go: no fling";
  EXPECT_FALSE(list->isMoving());
}

TEST_F(ScrollListTest, AFlingCarriesOnSlowsDownAndStops) {
  Drag({0, -100}, {0, 60}, 3, false);
  const float released = list->offset();
  Frames(10);
  const float early = list->offset();
  Frames(10);
  const float later = list->offset();
  EXPECT_GT(early, released);
  EXPECT_LT(later - early, early - released) << "it slows down";
  Frames(600);
  EXPECT_FALSE(list->isMoving());
  EXPECT_GT(list->offset(), later);
  EXPECT_LE(list->offset(), list->maxOffset());
}

TEST_F(ScrollListTest, PulledPastAnEndTheRowsFollowSoftlyAndSpringBack) {
  Drag({0, 100}, {0, -200}, 10, true);  // down at the start
  EXPECT_LT(list->offset(), 0);
  EXPECT_GT(list->offset(), -150) << "the edge gives much less than the drag";
  Frames(60);
  EXPECT_FLOAT_EQ(list->offset(), 0);
  EXPECT_FALSE(list->isMoving());

  // A hard fling at the end runs past it and settles exactly on it.
  list->SetNormalizedPosition(1);
  Drag({0, -100}, {0, 200}, 2, false);
  float farthest = list->offset();
  for (int i = 0; i < 120; ++i) {
    ui.Frame();
    farthest = std::max(farthest, list->offset());
  }
  EXPECT_GT(farthest, 800);
  EXPECT_FLOAT_EQ(list->offset(), 800);
  EXPECT_FALSE(list->isMoving());
}

TEST_F(ScrollListTest, TheWheelOverTheListScrollsItInStepsWithinItsEnds) {
  Wheel({0, 0}, {0, -2});  // towards the player: on down the list, over a row's button
  EXPECT_FLOAT_EQ(list->offset(), 120);
  Wheel({0, 0}, {1, 0});  // sideways counts too
  EXPECT_FLOAT_EQ(list->offset(), 180);
  Wheel({0, 0}, {0, 10});
  EXPECT_FLOAT_EQ(list->offset(), 0);
  Wheel({0, 0}, {0, -100});
  EXPECT_FLOAT_EQ(list->offset(), 800);
  Wheel({400, 0}, {0, 5});  // beside the list
  EXPECT_FLOAT_EQ(list->offset(), 800);
}

TEST_F(ScrollListTest, ScrollIntoViewMovesTheLeastThatShowsTheRow) {
  std::vector<float> positions;
  list->onPositionChanged.AddListener([&](float p) { positions.push_back(p); });
  list->ScrollIntoView(rows[6]->object());  // spans 665..765 from the top of the content
  EXPECT_FLOAT_EQ(list->offset(), 765 - 300);
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_FLOAT_EQ(positions[0], 465.0f / 800);
  list->ScrollIntoView(rows[5]->object());  // already in view
  EXPECT_FLOAT_EQ(list->offset(), 465);

  Object& label = ui.Widget("label", {0, 0}, {50, 20}, &rows[2]->object());
  list->ScrollIntoView(label);  // inside row 2, which spans 225..325
  EXPECT_FLOAT_EQ(list->offset(), 225 + 40);
  list->ScrollIntoView(ui.Widget("elsewhere", {0, 0}, {10, 10}));
  EXPECT_FLOAT_EQ(list->offset(), 265);

  RectTransform& last = *rows[9]->object().GetComponent<RectTransform>();
  last.SetSizeDelta({last.sizeDelta().x, 500});  // longer than the list
  list->ScrollIntoView(rows[9]->object());
  EXPECT_FLOAT_EQ(list->offset(), 995);
  list->ScrollToStart();
  EXPECT_FLOAT_EQ(list->offset(), 0);
  EXPECT_FLOAT_EQ(positions.back(), 0);
}

// Rows below the list's end (and, further down, below the screen) come into view one by one
// as the arrow key walks the focus down to them.
TEST_F(ScrollListTest, TheFocusWalksDownTheRowsAndTheListKeepsTheFocusedRowInView) {
  const Rect view = list->object().GetComponent<RectTransform>()->CanvasRect();
  for (int i = 0; i < 10; ++i) {
    ui.Key(SDLK_DOWN);
    ASSERT_EQ(ui.Focused(), rows[i]) << "after " << i + 1 << " presses";
    const Rect row = RowRect(i);
    EXPECT_GE(row.y, view.y) << "row " << i;
    EXPECT_LE(row.y + row.h, view.y + view.h) << "row " << i;
  }
  // The least move shows the row: the padding past the last row and before the first stays out.
  EXPECT_FLOAT_EQ(list->offset(), list->maxOffset() - 5);
  for (int i = 0; i < 9; ++i) ui.Key(SDLK_UP);
  EXPECT_EQ(ui.Focused(), rows[0]);
  EXPECT_FLOAT_EQ(list->offset(), 5);
}

class HorizontalScrollListTest : public ScrollListTest {
 protected:
  HorizontalScrollListTest() : ScrollListTest(ScrollAxis::Horizontal) {}
};

TEST_F(HorizontalScrollListTest, RowsRunFromTheLeftAndADragToTheLeftScrollsOn) {
  // The list's left edge is at canvas x 440.
  EXPECT_EQ(RowRect(0), (Rect{440 + 5, 360 - 130, 100, 260}));
  EXPECT_EQ(RowRect(2).x, 440 + 5 + 220);
  Drag({100, 0}, {-200, 0}, 10, true);
  EXPECT_FLOAT_EQ(list->offset(), 200);
  EXPECT_EQ(RowRect(0).x, 440 + 5 - 200);
  Wheel({0, 0}, {0, 1});  // wheel up goes back towards the start
  EXPECT_FLOAT_EQ(list->offset(), 140);
  list->ScrollIntoView(rows[8]->object());  // spans 885..985 from the left
  EXPECT_FLOAT_EQ(list->offset(), 985 - 400);
}

}  // namespace
}  // namespace engine::ui
