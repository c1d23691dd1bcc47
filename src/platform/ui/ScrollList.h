#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/ui/FocusFollower.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace engine {
class Transform;
}

namespace engine::ui {

class RectTransform;

enum class ScrollAxis { Vertical, Horizontal };

struct ScrollListSettings {
  ScrollAxis axis = ScrollAxis::Vertical;
  float spacing = 0;                 // design pixels between neighbouring rows
  float padding = 0;                 // design pixels before the first row and after the last
  float decelerationRate = 0.135f;   // share of a fling's speed left after one second
  float elasticity = 0.1f;           // seconds, about, the edge takes to pull overscrolled rows back
  float wheelStep = 60;              // design pixels one wheel notch scrolls
};

// A freely scrolling list of rows along one axis (scores, shop items, settings).
//
// Layout: the rows are the active children of content(), a child object the list makes on its
// own object. The list stacks them in sibling order from its start (the top, or the left) with
// `padding` and `spacing`, each at its own length along the axis (its RectTransform's sizeDelta
// on that axis: give rows fixed-length anchors) and placed across by its own anchors, and sizes
// the content to hold them. Inactive rows take no room, so a pool can hide the rows it does not
// need. Every row needs a RectTransform.
//
// Scrolling moves the content. A drag follows the pointer and, let go, carries on with decaying
// speed; past either end the rows follow a drag only softly and spring back when let go. The
// mouse wheel over the list scrolls it wheelStep per notch within the ends. A press on a row's
// button that turns into a drag scrolls instead of clicking. The list clips its rows to its own
// rect (a RectMask on its object); give it an Image (a transparent one will do) so that the gaps
// between rows take pointers too. Positions are in design pixels; it runs on real time, and
// lays out and moves in LateUpdate, so rows changed during the frame are in place when drawn.
// A widget of a row that takes the keyboard or pad focus is scrolled into view.
class ScrollList : public PointerHandler, public FocusFollower {
 public:
  // The normalised position, whenever the rows moved.
  UiEvent<float> onPositionChanged;
  ScrollListSettings settings;

  // The row container, made on first use.
  Object& content();
  // Places the rows and sizes the content now. The list does it every frame; call it after
  // changing rows to measure them or scroll to them at once.
  void LayoutRows();
  // How many times the rows were placed since the list was made: once for each change of the
  // rows or the settings, however often LayoutRows runs. A probe for tests (rows placed twice
  // for one change cost a list of fifty rows its frame time).
  uint64_t layoutPasses() const { return layoutPasses_; }

  // How far the rows are scrolled from the start; below 0 or past maxOffset() while they are
  // pulled past an end.
  float offset() const { return offset_; }
  // The farthest rest: how much longer the content is than the list (0 when all rows fit).
  float maxOffset() const;
  // 0 at the start, 1 at the end; 0 when all rows fit.
  float normalizedPosition() const;
  // Jumps there (clamped to 0..1) and stops any fling.
  void SetNormalizedPosition(float position);
  void ScrollToStart() { SetNormalizedPosition(0); }
  // Jumps the least distance that shows all of `row`, or of an object inside a row (what has
  // the keyboard or pad focus); one longer than the list shows its start. Nothing for an
  // object that is not in this list.
  void ScrollIntoView(const Object& row);
  bool isMoving() const;

  bool wantsDrag() const override { return true; }
  void OnDragBegin(const PointerInfo& info) override;
  void OnDrag(const PointerInfo& info) override;
  void OnDragEnd(const PointerInfo& info) override;
  bool wantsScroll() const override { return true; }
  void OnScroll(const PointerInfo& info, Vec2 amount) override;
  void OnDescendantFocused(Object& focused) override { ScrollIntoView(focused); }

 protected:
  // Adds the mask that clips the rows.
  void Awake() override;
  // Lays out the rows, then flings, or springs back from an end.
  void LateUpdate() override;

 private:
  int along() const;  // the axis as a Vec2 component: 0 x, 1 y
  // Which way the rows run from the start: -1 down (vertical), +1 right (horizontal).
  float direction() const;
  void SetOffset(float offset);
  // Stacks the rows and works out the content's length.
  void PlaceRows();
  void PlaceContent();
  struct Row {
    RectTransform* rect;
    Transform* transform;
  };
  // The active rows in order, found again only after the hierarchy changed: the list lays them
  // out every frame, and looking up fifty rows' components took longer than placing them.
  const std::vector<Row>& Rows();
  // What the rows were last laid out from. While it stands, laying them out again would set what
  // they already have, and the list, which lays them out twice a frame, passes over them.
  struct LaidOut {
    uint64_t hierarchy;  // the scene's hierarchy version
    uint64_t rows;       // the content's descendants' version, the layout's own changes included
    ScrollAxis axis;
    float spacing, padding;
    bool operator==(const LaidOut&) const = default;
  };
  LaidOut Inputs();

  Handle<Object> content_;
  std::vector<Row> rows_;
  std::optional<uint64_t> rowsVersion_;  // the hierarchy version rows_ were found at
  std::optional<LaidOut> laidOut_;
  uint64_t layoutPasses_ = 0;
  float contentLength_ = 0;
  float viewLength_ = 0;
  float offset_ = 0;
  float velocity_ = 0;     // design pixels per second
  float dragPending_ = 0;  // offset dragged since the last LateUpdate
  bool dragging_ = false;
};

}  // namespace engine::ui
