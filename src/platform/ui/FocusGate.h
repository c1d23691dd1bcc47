#pragma once

namespace engine {
class Object;
}

namespace engine::ui {

// Implemented by a component above focusable widgets that lets the keys and pads reach only
// some of them: a carousel lets the focus in to the cell of its chosen item only, so arrows and
// Tab enter it there and pass it by without choosing another. UiInput asks every enabled
// component implementing it on the ancestors of a widget, up to its canvas, before the focus
// may move there; a widget that already has the focus keeps it.
class FocusGate {
 public:
  virtual ~FocusGate() = default;
  // `widget` (the object of a focusable widget) lies below this component's object.
  virtual bool Admits(const Object& widget) const = 0;
};

}  // namespace engine::ui
