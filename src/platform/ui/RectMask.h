#pragma once
#include "platform/core/Component.h"

namespace engine {
class Object;
}

namespace engine::ui {

// Clips its widget's tree to the widget's rect: what the widget and everything under it draw
// shows only inside that rect (within any clip of a widget further up), and a pointer outside
// it hits nothing in the tree. A turned widget clips to its upright bounds. Disable it to draw
// unclipped. Scroll views and scroll lists add one to their own object.
class RectMask : public Component {
 public:
  // Whether an enabled mask on this object clips its tree.
  static bool Clips(const Object& object);
  // The object's mask, added when it has none.
  static RectMask& On(Object& object);
};

}  // namespace engine::ui
