#pragma once

namespace engine::ui {

class NodeBinder;

// A component built from a screen file that takes its fields from the nodes around it.
// Bind runs once, right after the tree it belongs to is built and before any of its hooks, so
// a field the file lacks stops the game at start-up (NodeBinder throws a ContentError).
class Bindable {
 public:
  virtual ~Bindable() = default;
  virtual void Bind(NodeBinder& binder) = 0;
};

}  // namespace engine::ui
