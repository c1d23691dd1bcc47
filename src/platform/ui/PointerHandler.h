#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine::ui {

// One pointer (mouse or finger) as a widget sees it.
struct PointerInfo {
  int pointerId = 0;
  Vec2 screen;       // output pixels, top-left origin
  Vec2 canvas;       // design pixels on the widget's canvas, bottom-left origin
  Vec2 canvasDelta;  // movement since the previous event of a drag, design pixels
};

// A widget that takes pointers. UiInput sends each pointer to the first handler found on the
// top-most hit graphic's object or its ancestors; the handler that got the down gets the up.
class PointerHandler : public Component {
 public:
  // The pointer went down over this widget.
  virtual void OnPointerDown(const PointerInfo&) {}
  // The pointer that went down here lifted. `click` when it lifted over this same widget and
  // the press never turned into a drag.
  virtual void OnPointerUp(const PointerInfo&, bool /*click*/) {}

  // Handlers that scroll or slide say so; a press that moves past the drag threshold is then
  // handed to the nearest one at or above the pressed widget, and the press loses its click.
  virtual bool wantsDrag() const { return false; }
  virtual void OnDragBegin(const PointerInfo&) {}
  virtual void OnDrag(const PointerInfo&) {}
  virtual void OnDragEnd(const PointerInfo&) {}

  // Handlers that scroll by the mouse wheel say so; a wheel turned over a widget goes to the
  // nearest one at or above it. `amount` is in notches (see WheelEvent).
  virtual bool wantsScroll() const { return false; }
  virtual void OnScroll(const PointerInfo&, Vec2 /*amount*/) {}
};

}  // namespace engine::ui
