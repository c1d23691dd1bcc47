#pragma once

namespace engine {
class Object;
}

namespace engine::ui {

// Implemented by a component above focusable widgets that wants to hear when one of them takes
// the focus: a list scrolls the focused row into view, a carousel scrolls to the focused cell.
// UiInput calls it on every enabled component implementing it on the ancestors of the newly
// focused widget, nearest first, up to and including its canvas.
class FocusFollower {
 public:
  virtual ~FocusFollower() = default;
  // `focused` (the object of the focused widget) lies below this component's object.
  virtual void OnDescendantFocused(Object& focused) = 0;
};

}  // namespace engine::ui
