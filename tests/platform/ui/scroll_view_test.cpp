/*
 * Drives a horizontal carousel through a simulated UI scene and checks where it comes to rest,
 * which items it reports and where the focus goes. The fixture fills it with five button cells 200
 * apart and gathers the selection events in one list that grows through a test. Tests feed in
 * pointer, key or pad input, or call the view directly, then run frames, because motion and
 * selection play out over frames. Position counts in items, so a drag of 200 to the left moves it
 * on by 1.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cmath>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/ScrollCell.h"
#include "platform/ui/ScrollView.h"

namespace engine::ui {
namespace {

using testing::ButtonEvents;
using testing::UiTestScene;
using Kind = PointerEvent::Kind;

class RecordingCell : public ScrollCell {
 public:
  // -1 is no item's index, so a cell that was never given content stands out.
  int content = -1;
  float lastPosition = -1;
  void UpdateContent(int index) override { content = index; }
  void UpdatePosition(float position) override { lastPosition = position; }
};

class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    Object& o = ui.Widget("carousel", {0, 0}, {1200, 300});
    o.AddComponent<Image>();
    view = &o.AddComponent<ScrollView>();
    // The drags below are measured against this: -260 is 1.3 items, -340 is 1.7.
    view->settings.itemSpacing = 200;
    // Listening starts before the items exist, so a test that expects exactly {1} also shows that
    // filling the view reports no selection.
    view->onItemSelected.AddListener([this](int i) { selected.push_back(i); });
    cellTemplate.name = "cell";
    cellTemplate.build = [](Scene& scene, Object* parent) -> Object& {
      Object& cell = scene.CreateObject("cell", parent);
      cell.AddComponent<RectTransform>().SetFixed({0.5f, 0.5f}, {150, 150});
      cell.AddComponent<Image>();
      cell.AddComponent<Button>();
      cell.AddComponent<RecordingCell>();
      return cell;
    };
    view->SetCellTemplate(&cellTemplate);
    view->SetTotalCount(5);
  }
  // The cast holds because the template's build puts a RecordingCell on each cell; at() throws on
  // an index past the cells instead of reading beyond them.
  RecordingCell& Cell(int i) { return *static_cast<RecordingCell*>(view->cells().at(i)); }
  // The fixed step turns frame counts into time: 30 frames are half a second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ui.Frame(1.0 / 60);
  }
  // Drags by dx design pixels in `steps` frames, optionally holding still before lifting.
  void Drag(float dx, int steps, bool holdBeforeRelease) {
    // With the view at position 0 the pointer goes down on cell 0, so each drag here also begins
    // as a press of that cell's button.
    ui.Pointer(Kind::Down, {0, 0});
    ui.Frame();
    for (int i = 1; i <= steps; ++i) {
      ui.Pointer(Kind::Move, {dx * i / steps, 0});
      ui.Frame();
    }
    // Ten frames without movement let the drag's speed die out; without them a quick drag ends as
    // a fling.
    if (holdBeforeRelease) Frames(10);
    ui.Pointer(Kind::Up, {dx, 0});
    ui.Frame();
  }

  UiTestScene ui;
  ScrollView* view = nullptr;
  // The view is handed this object's address, so it is a member and outlives the constructor.
  Template cellTemplate;
  std::vector<int> selected;
};

TEST_F(ScrollViewTest, CellsArePlacedAlongXAndToldTheirNormalisedPosition) {
  ASSERT_EQ(view->cells().size(), 5u);
  EXPECT_FLOAT_EQ(Cell(1).transform().localPosition().x, 200);
  // 0.5 is the middle of the view and each item further on adds 0.2, so item 2 is at 0.5 + 2 * 0.2
  // = 0.9.
  EXPECT_FLOAT_EQ(Cell(0).lastPosition, 0.5f);
  EXPECT_FLOAT_EQ(Cell(2).lastPosition, 0.9f);
  EXPECT_EQ(Cell(2).content, 2);
  EXPECT_FALSE(Cell(3).object().activeSelf());  // 1.1: past the visible range
}

TEST_F(ScrollViewTest, ASlowDragSnapsToTheNearestItemAndSelectsItOnce) {
  Drag(-260, 13, true);  // 1.3 items to the left, then still
  Frames(60);
  EXPECT_FLOAT_EQ(view->position(), 1);
  EXPECT_EQ(selected, std::vector<int>{1});
  EXPECT_FALSE(view->isMoving());
  // With item 1 in the middle, item 3 is two away, at 0.9, and so is shown again.
  EXPECT_TRUE(Cell(3).object().activeSelf());
}

// Past half an item the nearest is the next one: rounding down would rest on the one left.
TEST_F(ScrollViewTest, ASlowDragPastHalfAnItemRestsOnTheNextOne) {
  Drag(-340, 17, true);  // 1.7 items
  Frames(60);
  EXPECT_FLOAT_EQ(view->position(), 2);
  EXPECT_EQ(selected, (std::vector<int>{2}));
}

TEST_F(ScrollViewTest, AFlingCarriesOnAndStillRestsOnAWholeItemInsideTheRange) {
  Drag(-300, 3, false);  // fast
  Frames(180);
  // The drag alone covers 300 / 200 = 1.5 items; anything more comes from the fling.
  EXPECT_GT(view->position(), 1.5f);
  EXPECT_LE(view->position(), 4);
  EXPECT_FLOAT_EQ(view->position(), std::round(view->position()));
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], static_cast<int>(view->position()));
}

TEST_F(ScrollViewTest, ScrollToReachesTheItemWhenTheDurationIsOver) {
  std::vector<float> positions;
  view->onPositionChanged.AddListener([&](float p) { positions.push_back(p); });
  view->ScrollTo(3, 0.4f);
  Frames(23);  // 0.383 s
  EXPECT_LT(view->position(), 3);
  EXPECT_GT(view->position(), 2.5f);
  EXPECT_TRUE(selected.empty());
  // 0.4 s is 24 frames, so these two carry the move from just short of its end to just past it.
  Frames(2);
  EXPECT_FLOAT_EQ(view->position(), 3);
  Frames(30);
  EXPECT_EQ(selected, std::vector<int>{3});
  EXPECT_FLOAT_EQ(positions.back(), 3);
  EXPECT_FLOAT_EQ(Cell(3).lastPosition, 0.5f);

  view->ScrollTo(99, 0);  // beyond the end: the last item
  Frames(1);
  EXPECT_EQ(selected, (std::vector<int>{3, 4}));
}

TEST_F(ScrollViewTest, ShrinkingTheListWhileMovingRestsOnAnItemThatStillExists) {
  view->ScrollTo(4, 0.4f);
  Frames(5);
  // The target, item 4, goes away in mid-move; the last item is now 1, and the view must rest and
  // report there.
  view->SetTotalCount(2);
  Frames(60);
  EXPECT_EQ(selected, std::vector<int>{1});
  EXPECT_FLOAT_EQ(view->position(), 1);

  view->ScrollTo(1, 0.4f);
  view->SetTotalCount(0);
  Frames(60);
  EXPECT_EQ(selected, std::vector<int>{1});  // nothing left to select
  EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollViewTest, ADragStartedOnACellButtonScrollsInsteadOfClicking) {
  ButtonEvents events(*Cell(0).object().GetComponent<Button>());
  // One item's width: the button sees its press and release, but the drag takes the click away.
  Drag(-200, 10, true);
  EXPECT_EQ(events.press, 1);
  EXPECT_EQ(events.release, 1);
  EXPECT_EQ(events.click, 0);
  Frames(30);
  EXPECT_FLOAT_EQ(view->position(), 1);
}

TEST_F(ScrollViewTest, KeysStepFromCellToCellAndTheViewScrollsToTheFocusedOne) {
  Button* button[5];
  for (int i = 0; i < 5; ++i) button[i] = Cell(i).object().GetComponent<Button>();
  EXPECT_FALSE(view->CanFocus()) << "its cells take the focus";
  ASSERT_TRUE(ui.uiInput().SetFocus(button[0]));
  ui.Key(SDLK_RIGHT);
  EXPECT_EQ(ui.Focused(), button[1]);
  Frames(30);
  EXPECT_FLOAT_EQ(view->position(), 1);
  EXPECT_EQ(selected, std::vector<int>{1});

  ui.Key(SDLK_LEFT);
  // The first press returns to item 0. The second has no cell to go to and must not move the focus
  // out of the carousel.
  ui.Key(SDLK_LEFT);
  EXPECT_EQ(ui.Focused(), button[0]) << "at the first item left is used up";
  Frames(30);
  // Focus set from code scrolls the view just as a key step does.
  ASSERT_TRUE(ui.uiInput().SetFocus(button[2]));
  Frames(30);
  EXPECT_FLOAT_EQ(view->position(), 2);
  EXPECT_EQ(selected, (std::vector<int>{1, 0, 2}));
}

// The focus comes in to the chosen cell only: moving it past the carousel, by arrows or by
// Tab, chooses nothing.
TEST_F(ScrollViewTest, TheFocusComesInOnTheChosenCellOnlySoPassingTheCarouselChoosesNothing) {
  Button& above = ui.AddButton("above", {-400, 250});
  Button& below = ui.AddButton("below", {400, -250});
  // With item 2 in the middle, cell 0 is at x -400, straight under the upper button, which makes
  // it the tempting wrong target for the down key.
  view->ScrollTo(2, 0);
  Frames(2);
  // Drops the selection that the jump itself reported, so the list shows only what the focus moves
  // cause.
  selected.clear();
  Button& chosen = *Cell(2).object().GetComponent<Button>();
  ui.Key(SDLK_DOWN);  // shows the focus, on the first widget in reading order
  ASSERT_EQ(ui.Focused(), &above);
  ui.Key(SDLK_DOWN);
  EXPECT_EQ(ui.Focused(), &chosen) << "not the cell right below, which is not chosen";
  ui.Key(SDLK_DOWN);
  EXPECT_EQ(ui.Focused(), &below);
  // The last stop is the first button again: Tab wraps round, having visited one cell only.
  for (Button* stop : {&above, &chosen, &below, &above}) {
    ui.Key(SDLK_TAB);
    EXPECT_EQ(ui.Focused(), stop);
  }
  Frames(30);
  EXPECT_FLOAT_EQ(view->position(), 2);
  EXPECT_TRUE(selected.empty());
}

TEST_F(ScrollViewTest, AStepTellsItsItemAtOnceAndTheRestOnArrival) {
  std::vector<int> stepped;
  view->onStepped.AddListener([&stepped](int i) { stepped.push_back(i); });
  ASSERT_TRUE(ui.uiInput().SetFocus(Cell(0).object().GetComponent<Button>()));
  ui.input->PushKeyDown(SDLK_RIGHT);
  // A single frame, so the step is checked while the view is still on its way.
  ui.Frame();
  ui.input->PushKeyUp(SDLK_RIGHT);
  EXPECT_EQ(stepped, std::vector<int>{1});
  EXPECT_TRUE(selected.empty());
  Frames(30);
  EXPECT_EQ(selected, std::vector<int>{1});
  EXPECT_EQ(stepped, std::vector<int>{1});
}

// A carousel that lays its cells out on a curve (the outer ones lower) still hands up and down
// to the widgets around it instead of to a neighbouring cell.
TEST_F(ScrollViewTest, UpAndDownFromACellLeaveTheCarouselEvenWhenItsCellsSitOnACurve) {
  Button& below = ui.AddButton("below", {300, -250});
  Object& next = Cell(1).object();
  // At 60 lower, cell 1 is below cell 0 and much nearer than the button at y -250, so a search by
  // distance alone would pick it.
  next.transform().SetLocalPosition({next.transform().localPosition().x, -60, 0});
  ASSERT_TRUE(ui.uiInput().SetFocus(Cell(0).object().GetComponent<Button>()));
  ui.Key(SDLK_DOWN);
  EXPECT_EQ(ui.Focused(), &below);
  EXPECT_FLOAT_EQ(view->position(), 0);

  ASSERT_TRUE(ui.uiInput().SetFocus(next.GetComponent<Button>()));
  Frames(30);
  ui.Key(SDLK_UP);  // nothing above the carousel: the focus stays where it is
  EXPECT_EQ(ui.Focused(), next.GetComponent<Button>());
}

TEST_F(ScrollViewTest, WithoutFocusableCellsTheViewTakesTheFocusAndStepsItsSelection) {
  Object& o = ui.Widget("plain", {0, -250}, {1200, 200});
  auto& plain = o.AddComponent<ScrollView>();
  Template plainCell;
  plainCell.name = "plainCell";
  plainCell.build = [](Scene& scene, Object* parent) -> Object& {
    Object& cell = scene.CreateObject("plainCell", parent);
    cell.AddComponent<RectTransform>().SetFixed({0.5f, 0.5f}, {150, 150});
    cell.AddComponent<RecordingCell>();
    return cell;
  };
  plain.SetCellTemplate(&plainCell);
  // Without items there is nothing to step through, so the view refuses the focus until the count
  // is set.
  EXPECT_FALSE(plain.CanFocus()) << "no items yet";
  plain.SetTotalCount(3);
  ASSERT_TRUE(ui.uiInput().SetFocus(&plain));
  // Three presses for two steps: the third comes at the last item and must leave both position and
  // focus alone.
  for (int i = 0; i < 3; ++i) {
    ui.Pad(PadButton::Right);
    Frames(30);
  }
  EXPECT_FLOAT_EQ(plain.position(), 2);
  EXPECT_EQ(ui.Focused(), &plain);
  ui.Key(SDLK_UP);
  EXPECT_EQ(ui.Focused(), Cell(0).object().GetComponent<Button>()) << "up and down leave the carousel";
}

// Cell buttons only for pointers: the focus passes them by and rests on the view.
TEST_F(ScrollViewTest, CellButtonsTheFocusPassesByLeaveTheFocusToTheView) {
  // With no cell able to take the focus, the view itself becomes focusable.
  for (ScrollCell* cell : view->cells()) cell->object().GetComponent<Button>()->focusable = false;
  ASSERT_TRUE(view->CanFocus());
  ui.Key(SDLK_DOWN);
  EXPECT_EQ(ui.Focused(), view);
  ui.Key(SDLK_RIGHT);
  Frames(30);
  EXPECT_FLOAT_EQ(view->position(), 1);
  testing::ButtonEvents right(*Cell(2).object().GetComponent<Button>());
  // At position 1, cell 2 sits one spacing right of the middle, at x 200.
  ui.Tap({200, 0});  // the cell on the right still takes a tap
  EXPECT_EQ(right.click, 1);
}

}  // namespace
}  // namespace engine::ui
