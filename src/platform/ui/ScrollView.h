#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Template.h"
#include "platform/ui/FocusFollower.h"
#include "platform/ui/FocusGate.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class ScrollCell;

struct ScrollViewSettings {
  float itemSpacing = 240;        // design pixels between neighbouring cells; a drag this long moves one item
  float cellInterval = 0.2f;      // normalised position between neighbouring cells
  float scrollOffset = 0.5f;      // normalised position of the cell the view is scrolled to
  float decelerationRate = 0.03f; // share of the fling speed left after one second
  float snapSpeed = 0.5f;         // items per second below which a fling gives way to the snap
  float snapDuration = 0.25f;     // seconds the snap to the nearest item takes
};

// A snapping carousel of `totalCount` items along x. Its position is in items (0 = first
// item selected). Dragging moves it, a release flings it on with decaying speed, and it always
// comes to rest on a whole item, firing onItemSelected once for that rest. ScrollTo eases to an
// item over a duration. Every position change fires onPositionChanged and lays the cells out:
// one cell per item, made from the cell template under the view, placed at
// (index - position) * itemSpacing along x and told its normalised position; cells outside the
// visible range (normalised 0 to 1) are hidden. It clips its cells to its own rect (a RectMask on
// its object). Runs on real time.
//
// Keyboard and pads: when the cells hold focusable widgets, the focus comes in to the cell of
// the item the view rests on (or is on its way to) and to no other, so moving the focus across
// the carousel chooses nothing; left and right then step to the neighbouring item's cell,
// scrolling to it, and up and down leave. Otherwise (no widgets, or only ones the focus passes
// by: cell buttons for pointers) the view itself takes the focus and left and right step its
// selection. Either way a step fires onStepped at once with the item it goes to.
class ScrollView : public Selectable, public FocusFollower, public FocusGate {
 public:
  UiEvent<int> onItemSelected;
  UiEvent<float> onPositionChanged;
  // A left or right press stepped the view to this item (it eases there and fires
  // onItemSelected on arrival): a player choosing with keys chooses at once, as with a slider.
  UiEvent<int> onStepped;
  ScrollViewSettings settings;

  // The builder of one cell (an object tree with a ScrollCell on its root), made under
  // `container` (this object when null; it must be this object or below it).
  void SetCellTemplate(const Template* cellTemplate, Object* container = nullptr);
  void SetTotalCount(int count);
  int totalCount() const { return totalCount_; }

  float position() const { return position_; }
  bool isMoving() const { return motion_ != Motion::Resting; }
  // Eases to item `index` (clamped to the items) over `duration` seconds of real time; a
  // duration of 0 arrives in the next frame. onItemSelected fires on arrival.
  void ScrollTo(int index, float duration);

  // Asks every visible cell to show its item again.
  void RefreshCells();
  // Places the cells for the current position and tells each its normalised position.
  void LayoutCells();
  std::vector<ScrollCell*> cells() const;

  // Only while there are items, and only when no cell holds a focusable widget to take it instead.
  bool CanFocus() const override;
  // Left and right step to the neighbouring item (at the ends they are used up all the same);
  // from a cell, up and down go to the nearest widget that way outside the carousel.
  bool OnMove(MoveDirection direction) override;
  void OnDescendantFocused(Object& focused) override;
  // Only the widgets of the cell of the item it rests on or eases to.
  bool Admits(const Object& widget) const override;

  bool wantsDrag() const override { return totalCount_ > 0; }
  void OnDragBegin(const PointerInfo& info) override;
  void OnDrag(const PointerInfo& info) override;
  void OnDragEnd(const PointerInfo& info) override;

 protected:
  // Adds the mask that clips the cells.
  void Awake() override;
  void Update() override;

 private:
  enum class Motion { Resting, Dragging, Flinging, Easing };
  void SetPosition(float position);
  void EaseTo(int index, float duration);
  void Snap();
  int Clamp(int index) const;
  void EnsureCells();
  // The item the view rests on or is easing to.
  int targetIndex() const;
  // The item of this view's cell at or above the object, or -1.
  int ItemOf(const Object& object) const;

  const Template* cellTemplate_ = nullptr;
  Handle<Object> container_;
  std::vector<Handle<ScrollCell>> cells_;
  int totalCount_ = 0;
  float position_ = 0;
  Motion motion_ = Motion::Resting;
  float velocity_ = 0;      // items per second
  float dragPending_ = 0;   // items dragged since the last Update
  float easeFrom_ = 0, easeElapsed_ = 0, easeDuration_ = 0;
  int easeTarget_ = 0;
};

}  // namespace engine::ui
