/*
 * Runs the carousel as a small state machine: dragging, stepping, focus and ScrollTo choose a
 * motion, and Update advances it once a frame. Position changes go through SetPosition, which
 * places the cells before handlers hear of the move. A drag turns into a fling or a snap, and a
 * fling into a snap; the snap is an ease, and only the end of an ease selects an item. Slot i of
 * cells_ belongs to item i, which layout, refresh and focus rely on. The template and the count
 * may be set in either order, since both try to fill the cells.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollCell.h"
#include "platform/ui/UiInput.h"

namespace engine::ui {

namespace {
// Fast at first, slow at the end: half the time (t = 0.5) already covers 1 - 0.125 = 0.875 of the
// way.
float EaseOutCubic(float t) {
  const float u = 1 - t;
  return 1 - u * u * u;
}
}  // namespace

void ScrollView::Awake() { RectMask::On(object()); }

// Keeps only the pointer, and EnsureCells builds from it again whenever the count grows, so the
// template must stay alive as long as it is set here.
void ScrollView::SetCellTemplate(const Template* cellTemplate, Object* container) {
  Object& parent = container ? *container : object();
  // Drags that start on a cell must reach this view through the cell's ancestors.
  assert(parent.IsAtOrBelow(object()));
  for (const Handle<ScrollCell>& cell : cells_)
    if (cell) scene().Destroy(cell->object());
  cells_.clear();
  cellTemplate_ = cellTemplate;
  container_ = &parent;
  EnsureCells();
  LayoutCells();
}

void ScrollView::SetTotalCount(int count) {
  totalCount_ = std::max(0, count);
  // A motion under way must not come to rest on an item that is gone.
  if (totalCount_ == 0) {
    motion_ = Motion::Resting;
    velocity_ = 0;
  }
  easeTarget_ = Clamp(easeTarget_);
  EnsureCells();
  // Brings back a position outside the new range: at 6.4 with 5 items left it becomes 4. The
  // layout below still has to run, as SetPosition may not have been called.
  if (totalCount_ > 0 && (position_ < 0 || position_ > totalCount_ - 1)) SetPosition(float(Clamp(int(position_))));
  LayoutCells();
}

// The upper bound stays at 0 for an empty view, because std::clamp needs its bounds in order.
int ScrollView::Clamp(int index) const { return std::clamp(index, 0, std::max(0, totalCount_ - 1)); }

// Only ever adds cells. After the count shrinks the surplus ones stay, hidden by LayoutCells, and
// serve again when it grows.
void ScrollView::EnsureCells() {
  Object* parent = container_.get();
  if (!cellTemplate_ || !parent) return;
  while (static_cast<int>(cells_.size()) < totalCount_) {
    Object& made = scene().Instantiate(*cellTemplate_, parent);
    ScrollCell* cell = made.GetComponent<ScrollCell>();
    assert(cell && "a scroll view's cell template needs a ScrollCell on its root");
    // ItemOf tells this view's cells from those of other views by this link.
    cell->view_ = this;
    cells_.emplace_back(cell);
  }
}

std::vector<ScrollCell*> ScrollView::cells() const {
  std::vector<ScrollCell*> out;
  for (const Handle<ScrollCell>& cell : cells_)
    if (cell) out.push_back(cell.get());
  return out;
}

void ScrollView::RefreshCells() {
  for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
    ScrollCell* cell = cells_[i].get();
    // Hidden cells can wait: LayoutCells updates a cell's content when it shows it again.
    if (!cell || i >= totalCount_ || !cell->object().activeSelf()) continue;
    cell->dataIndex_ = i;
    cell->UpdateContent(i);
  }
}

void ScrollView::LayoutCells() {
  for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
    ScrollCell* cell = cells_[i].get();
    if (!cell) continue;
    // With the default settings and position 3, cell 5 gets 0.5 + 2 * 0.2 = 0.9 and shows, while
    // cell 6 gets 1.1 and is hidden. The small tolerance below keeps rounding from hiding a cell
    // that sits right on an edge.
    const float normalised = settings.scrollOffset + (i - position_) * settings.cellInterval;
    const bool visible = i < totalCount_ && normalised >= -1e-4f && normalised <= 1 + 1e-4f;
    const bool wasHidden = !cell->object().activeSelf();
    cell->object().SetActive(visible);
    if (!visible) continue;
    Transform& t = cell->object().transform();
    const Vec3 p = t.localPosition();
    t.SetLocalPosition({(i - position_) * settings.itemSpacing, p.y, p.z});
    // Content is set only when a cell appears or changes its item; while scrolling, a cell that
    // stays visible is just moved.
    if (wasHidden || cell->dataIndex_ != i) {
      cell->dataIndex_ = i;
      cell->UpdateContent(i);
    }
    cell->UpdatePosition(normalised);
  }
}

void ScrollView::SetPosition(float position) {
  if (position == position_) return;
  position_ = position;
  LayoutCells();
  onPositionChanged.Invoke(position_);
}

void ScrollView::ScrollTo(int index, float duration) {
  if (totalCount_ <= 0) return;
  EaseTo(Clamp(index), duration);
}

// Replaces the motion under way, even a drag: OnDrag and OnDragEnd then ignore the rest of that
// gesture.
void ScrollView::EaseTo(int index, float duration) {
  motion_ = Motion::Easing;
  easeFrom_ = position_;
  easeTarget_ = index;
  easeElapsed_ = 0;
  easeDuration_ = std::max(0.0f, duration);
  velocity_ = 0;
}

// Goes through an ease even when already on the item, with duration 0, so that onItemSelected
// still fires. Pulled to 4.5 with 5 items, it rounds to 5 and is clamped to 4.
void ScrollView::Snap() {
  const int nearest = Clamp(static_cast<int>(std::lround(position_)));
  EaseTo(nearest, std::fabs(nearest - position_) < 1e-4f ? 0 : settings.snapDuration);
}

int ScrollView::targetIndex() const {
  return motion_ == Motion::Easing ? easeTarget_ : Clamp(static_cast<int>(std::lround(position_)));
}

// Walks up from the object and stops at the view's own object, so the view itself gives -1. A cell
// of another view on the way is passed over.
int ScrollView::ItemOf(const Object& object) const {
  for (const Object* o = &object; o && o != &this->object(); o = o->parent())
    if (const ScrollCell* cell = o->GetComponent<ScrollCell>(); cell && cell->view() == this) return cell->dataIndex();
  return -1;
}

// Tests the focusable flag of the cells' widgets, not their CanFocus, so a button that is merely
// not interactable still keeps the focus off the view.
bool ScrollView::CanFocus() const {
  if (!Selectable::CanFocus() || totalCount_ <= 0) return false;
  std::vector<Selectable*> inCell;
  for (const Handle<ScrollCell>& cell : cells_) {
    if (!cell) continue;
    inCell.clear();
    cell->object().GetComponentsInChildren<Selectable>(inCell, true);
    if (std::any_of(inCell.begin(), inCell.end(), [](const Selectable* s) { return s->focusable; })) return false;
  }
  return true;
}

bool ScrollView::OnMove(MoveDirection direction) {
  if (totalCount_ <= 0) return false;
  UiInput& input = UiInput::Of(scene());
  const Selectable* focused = input.focused();
  const int fromCell = focused ? ItemOf(focused->object()) : -1;
  if (direction != MoveDirection::Left && direction != MoveDirection::Right) {
    if (fromCell < 0) return false;
    // Cells laid out on a curve sit lower or higher than the focused one, but up and down mean
    // leaving the carousel.
    input.MoveFocusOutside(object(), direction);
    return true;
  }
  // Steps from the view count from the target, not the position: two quick rights from item 2 lead
  // to 4, even if the first ease is still running.
  const int from = fromCell >= 0 ? fromCell : targetIndex();
  const int target = Clamp(from + (direction == MoveDirection::Right ? 1 : -1));
  if (target == from) return true;
  // The ease has to start before the focus moves: from then on Admits accepts the target's cell,
  // and OnDescendantFocused finds the ease already aimed at it.
  ScrollTo(target, settings.snapDuration);
  if (fromCell >= 0 && target < static_cast<int>(cells_.size()))
    if (ScrollCell* cell = cells_[target].get())
      input.SetFocus(cell->object().GetComponentInChildren<Selectable>());
  onStepped.Invoke(target);
  return true;
}

bool ScrollView::Admits(const Object& widget) const {
  const int item = ItemOf(widget);
  return item < 0 || item == targetIndex();
}

void ScrollView::OnDescendantFocused(Object& focused) {
  const int item = ItemOf(focused);
  if (item < 0) return;
  // Without this check, focusing a widget of the current item would restart the ease and select
  // the item a second time.
  const bool there = motion_ == Motion::Easing ? easeTarget_ == item : motion_ == Motion::Resting && position_ == item;
  if (!there) ScrollTo(item, settings.snapDuration);
}

void ScrollView::OnDragBegin(const PointerInfo&) {
  motion_ = Motion::Dragging;
  velocity_ = 0;
  dragPending_ = 0;
}

void ScrollView::OnDrag(const PointerInfo& info) {
  if (motion_ != Motion::Dragging || settings.itemSpacing <= 0) return;
  // Moving the pointer left advances the items: -120 pixels at a spacing of 240 is +0.5. The
  // pending sum ignores the end limits below, so the speed follows the pointer, not the held
  // position.
  const float items = -info.canvasDelta.x / settings.itemSpacing;
  dragPending_ += items;
  // Past either end the carousel follows at most half an item.
  SetPosition(std::clamp(position_ + items, -0.5f, std::max(0, totalCount_ - 1) + 0.5f));
}

void ScrollView::OnDragEnd(const PointerInfo&) {
  if (motion_ != Motion::Dragging) return;
  motion_ = Motion::Flinging;
  if (std::fabs(velocity_) < settings.snapSpeed) Snap();
}

void ScrollView::Update() {
  const float dt = static_cast<float>(scene().clock().unscaledDeltaTime());
  switch (motion_) {
    case Motion::Resting:
      break;
    // From rest, 0.1 items in 0.02 s is 5 items per second, giving 2.5 after one frame and 3.75
    // after a second like it. A pointer held still halves the speed each frame, so a pause before
    // release ends in a snap.
    case Motion::Dragging:
      // Speed follows the recent drag, smoothed over a few frames.
      if (dt > 0) velocity_ = 0.5f * velocity_ + 0.5f * (dragPending_ / dt);
      dragPending_ = 0;
      break;
    case Motion::Flinging: {
      // Raising the rate to the elapsed time makes the decay of speed independent of the frame
      // rate.
      velocity_ *= std::pow(settings.decelerationRate, dt);
      const float next = position_ + velocity_ * dt;
      const float last = float(std::max(0, totalCount_ - 1));
      SetPosition(std::clamp(next, 0.0f, last));
      if (std::fabs(velocity_) < settings.snapSpeed || next <= 0 || next >= last) Snap();
      break;
    }
    case Motion::Easing: {
      easeElapsed_ += dt;
      const float t = easeDuration_ <= 0 ? 1 : std::min(1.0f, easeElapsed_ / easeDuration_);
      // The last step sets the whole number itself, because OnDescendantFocused compares the
      // position with the item exactly.
      SetPosition(t >= 1 ? float(easeTarget_) : easeFrom_ + (easeTarget_ - easeFrom_) * EaseOutCubic(t));
      if (t >= 1) {
        // Set before the event, so a handler that calls ScrollTo keeps its new motion.
        motion_ = Motion::Resting;
        onItemSelected.Invoke(easeTarget_);
      }
      break;
    }
  }
}

}  // namespace engine::ui
